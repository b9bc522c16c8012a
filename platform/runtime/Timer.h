#pragma once
// A repeating timer on the current loop, a classic dispatcher of "timer" (each
// tick) and "timerComplete" (after the tick that reaches the repeat count).
// Ticks run between frames (step 3 of the loop), never inside a frame.
//
//   state      start()                  tick                                 stop()        reset()
//   idle       running; due now+delay   -                                    -             count 0
//   running    no effect                count+1, "timer"; then at            idle, count   idle, count 0
//                                        count >= repeat > 0: idle and        kept
//                                        "timerComplete", else re-armed
//   completed  count 0, running         -                                    -             count 0
//
// A handler that stops or resets the timer inside "timer" prevents the
// "timerComplete" of that tick. A handler that throws ends that tick (no
// "timerComplete"), but the timer stays consistent: re-armed while counts
// remain, idle once its last tick has run. A late tick fires once; the next is due at the
// previous due time + delay if that is still ahead, else at now + delay (no
// catch-up). A delay in [0, 1) counts as 1 ms, and one beyond 1e15 ms (about
// 31 700 years) as 1e15 ms, so a huge delay never ticks; a negative or
// non-finite one throws std::invalid_argument("Timer delay"). Destroying a
// timer disarms it.
// start() without a loop throws std::logic_error("No runtime loop").
//   auto t = std::make_shared<Timer>(10, 2147483647);
//   auto id = t->addEventListener(Timer::TIMER, [](Event&) { step(); });
//   t->start();
#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform::runtime {

class TimerQueue;

class Timer : public events::ClassicEventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    // repeatCount 0 repeats without end.
    explicit Timer(double delayMs, std::int32_t repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();

    bool running() const { return running_; }
    std::int32_t currentCount() const { return currentCount_; }
    std::int32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(std::int32_t count) { repeatCount_ = count; }
    double delay() const { return delayMs_; }
    // While running, the next tick moves to now + the new delay.
    void setDelay(double delayMs);

private:
    void arm(std::int64_t dueMicros);
    void disarm();
    void tick(std::int64_t dueMicros);
    void rearmAfter(std::int64_t dueMicros);
    std::int64_t delayMicros() const;

    double delayMs_;
    std::int32_t repeatCount_;
    std::int32_t currentCount_ = 0;
    bool running_ = false;
    std::weak_ptr<TimerQueue> queue_;
    std::uint64_t handle_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::runtime
