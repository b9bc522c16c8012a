#pragma once
// AsyncManager: the process's queue of deferred calls, one call per 10 ms tick
// of a wall-clock timer (runtime::Timer, so the virtual clock drives it in
// tests). There is one instance, made on first use through the framework's
// SingletonLocator (callAsync, the system manager's deactivation flush).
//
//   state     add                        tick                          flush
//   stopped   queued; timer started      -                             nothing to run; stays stopped
//   started   queued                     first call runs; stopped      every queued call runs; stopped
//                                        when the queue is now empty
//
// A call queued by the running call of a tick goes to the front, after the ones
// that call queued before, so A queuing C and D before B runs as A, C, D, B.
// flush() runs the queue until it is empty, calls queued meanwhile appended;
// inside a tick it appends too. A call that throws is taken off the queue; the
// exception reaches the loop, and the queue's order and timer stay consistent.
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "framework/gaming/async/AsyncFunction.h"
#include "platform/runtime/Timer.h"

namespace corvath::gaming::async {

class AsyncManager {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.gaming.async::AsyncManager";
    static constexpr double TICK_MS = 10;

    AsyncManager();
    ~AsyncManager();
    AsyncManager(const AsyncManager&) = delete;
    AsyncManager& operator=(const AsyncManager&) = delete;

    void add(AsyncFunction function);
    void start();
    void stop();
    void flush();

private:
    void tickHandler();
    // Takes the first call off the queue and calls it.
    void runNext();
    void timerCompleteHandler();

    std::int32_t currentInsertFrame = -1;  // -1 outside a tick
    bool started = false;
    std::shared_ptr<platform::runtime::Timer> timer;
    std::deque<AsyncFunction> functions;
};

}  // namespace corvath::gaming::async
