#pragma once
// The loop on the real monotonic clock, for play. It sleeps until the earliest
// timer, the next frame or an OS event (through the event source, or on its own
// when none is set), never busy-waits, and skips sleeping when less than 1 ms
// remains. Exceptions in a unit of work are logged and the loop goes on.
#include <condition_variable>
#include <mutex>

#include "platform/runtime/Loop.h"

namespace platform::runtime {

class RealLoop : public Loop {
public:
    RealLoop();

protected:
    void sleepUntil(std::int64_t deadlineMicros) override;
    void wakeFromOtherThread() override;

private:
    std::mutex wakeMutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;
};

}  // namespace platform::runtime
