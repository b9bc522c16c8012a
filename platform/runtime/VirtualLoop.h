#pragma once
// The loop on a virtual clock, for tests and headless runs. Time moves only
// through advance(): every iteration runs at the due time of its earliest item
// (at one instant posted tasks first, then timers, then the frame), and the
// tasks still waiting at the end time also run, so advance(0) runs what is
// pending without moving time. Injected input is handled at the start of the
// next iteration. Exceptions escape the loop (so tests fail loudly) unless
// setRethrow(false). While it lives, its clock is Clock::current().
//   VirtualLoop loop;
//   auto t = std::make_shared<Timer>(10, 3);
//   t->start();
//   loop.advance(25);   // two ticks, at 10 ms and 20 ms
#include <cstdint>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Loop.h"

namespace platform::runtime {

namespace detail {
struct VirtualClockHolder {
    VirtualClock virtualClock_;
};
}  // namespace detail

class VirtualLoop : private detail::VirtualClockHolder, public Loop {
public:
    VirtualLoop();
    ~VirtualLoop() override;

    VirtualClock& virtualClock() { return virtualClock_; }
    // Microseconds since the loop was made.
    std::int64_t now() const { return virtualClock_.nowMicros(); }
    double nowMs() const { return static_cast<double>(now()) / 1000.0; }

    // Processes, in time order, everything due up to now + ms (rounded to us).
    // A negative or NaN span throws std::invalid_argument("Advance span").
    void advance(double ms);
    // Advances until the next frame has run.
    void advanceToNextFrame();
    void runFrames(int count);
    // Inside a handler: moves time as if the handler had taken this long.
    void consumeMs(double ms);

protected:
    void sleepUntil(std::int64_t deadlineMicros) override;

private:
    void advanceUntil(std::int64_t endMicros, bool stopAfterAFrame);
};

}  // namespace platform::runtime
