/*
 * Arms one-shot callbacks in the loop's timer queue, in two forms. setTimeout() returns a plain id
 * that is looked up later in whichever loop is current, while a Timeout object remembers its own
 * queue and disarms its entry when cancelled, destroyed or assigned over. A handle of 0 stands for
 * no timeout.
 */
#include "platform/runtime/Timeout.h"

#include <cmath>
#include <utility>

#include "platform/runtime/Loop.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {
std::uint64_t armTimeout(TimerQueue& queue, std::function<void()> fn, double delayMs) {
    if (std::isnan(delayMs)) {
        trace("[platform] timeout delay is NaN, using 0 ms");
        delayMs = 0;
    }
    // With the clock at 2,000,000 us, a delay of 1.5 ms is due at 2,001,500.
    return queue.arm(queue.clock().nowMicros() + delayMicros(delayMs), std::move(fn));
}
}  // namespace

TimeoutId setTimeout(std::function<void()> fn, double delayMs) {
    return TimeoutId{armTimeout(*Loop::require().timers(), std::move(fn), delayMs)};
}

bool clearTimeout(TimeoutId id) {
    auto* loop = Loop::current();
    return loop && id && loop->timers()->disarm(id.value);
}

Timeout::Timeout(std::function<void()> fn, double delayMs) {
    const auto& queue = Loop::require().timers();
    queue_ = queue;
    handle_ = armTimeout(*queue, std::move(fn), delayMs);
}

// Zeroing the other handle keeps the moved-from object's destructor from disarming the entry now
// owned here.
Timeout::Timeout(Timeout&& other) noexcept
    : queue_(std::move(other.queue_)), handle_(std::exchange(other.handle_, 0)) {}

Timeout& Timeout::operator=(Timeout&& other) noexcept {
    if (this != &other) {
        // The old entry must go first: once its handle is overwritten, this object could no longer
        // disarm it.
        cancel();
        queue_ = std::move(other.queue_);
        handle_ = std::exchange(other.handle_, 0);
    }
    return *this;
}

void Timeout::cancel() {
    if (auto q = queue_.lock(); q && handle_) q->disarm(handle_);
    handle_ = 0;
}

bool Timeout::pending() const {
    auto q = queue_.lock();
    return q && handle_ && q->armed(handle_);
}

}  // namespace platform::runtime
