#include "platform/runtime/Timer.h"

#include <cmath>
#include <stdexcept>

#include "platform/runtime/Loop.h"
#include "platform/runtime/TimerQueue.h"

namespace platform::runtime {

namespace {
double checkedDelay(double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0) throw std::invalid_argument("Timer delay");
    return delayMs;
}
}  // namespace

Timer::Timer(double delayMs, std::int32_t repeatCount)
    : delayMs_(checkedDelay(delayMs)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    *alive_ = false;
    disarm();
}

std::int64_t Timer::delayMicros() const {
    return runtime::delayMicros(std::max(delayMs_, 1.0));
}

void Timer::start() {
    if (running_) return;
    auto& loop = Loop::require();
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) currentCount_ = 0;
    queue_ = loop.timers();
    running_ = true;
    arm(loop.nowMicros() + delayMicros());
}

void Timer::stop() {
    running_ = false;
    disarm();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
    delayMs_ = checkedDelay(delayMs);
    if (!running_) return;
    if (auto q = queue_.lock()) arm(q->clock().nowMicros() + delayMicros());
}

void Timer::arm(std::int64_t dueMicros) {
    disarm();
    if (auto q = queue_.lock()) handle_ = q->arm(dueMicros, [this, dueMicros] { tick(dueMicros); });
}

void Timer::disarm() {
    if (handle_ == 0) return;
    if (auto q = queue_.lock()) q->disarm(handle_);
    handle_ = 0;
}

void Timer::tick(std::int64_t dueMicros) {
    handle_ = 0;  // the queue has already dropped this entry
    ++currentCount_;
    const auto alive = alive_;
    try {
        dispatchEvent(events::Event(TIMER));
    } catch (...) {
        // The loop logs the exception and goes on; the timer must go on too, or
        // it would read as running while no tick is ever due again.
        if (*alive && running_) {
            if (repeatCount_ > 0 && currentCount_ >= repeatCount_)
                running_ = false;
            else if (handle_ == 0)
                rearmAfter(dueMicros);
        }
        throw;
    }
    if (!*alive || !running_) return;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        running_ = false;
        disarm();
        dispatchEvent(events::Event(TIMER_COMPLETE));
        return;
    }
    if (handle_ != 0) return;  // the handler re-armed it (a new delay, or stop and start)
    rearmAfter(dueMicros);
}

void Timer::rearmAfter(std::int64_t dueMicros) {
    auto q = queue_.lock();
    if (!q) return;
    const auto now = q->clock().nowMicros();
    const auto next = dueMicros + delayMicros();
    arm(next > now ? next : now + delayMicros());
}

}  // namespace platform::runtime
