/*
 * Sleeps in whole milliseconds, through the event source when one is set and otherwise on a
 * condition variable that posts from other threads signal.
 */
#include "platform/runtime/RealLoop.h"

#include <chrono>

namespace platform::runtime {

RealLoop::RealLoop() : Loop(Clock::real(), false) {}

void RealLoop::sleepUntil(std::int64_t deadlineMicros) {
    const auto remaining = deadlineMicros - nowMicros();
    if (remaining < 1000) return;
    // 2,500 us left sleeps 2 ms; the cap keeps the cast within int.
    const int ms = remaining / 1000 > 1'000'000 ? 1'000'000 : static_cast<int>(remaining / 1000);
    if (auto* source = eventSource()) {
        source->waitEvents(ms);
        return;
    }
    std::unique_lock lock(wakeMutex_);
    // The flag keeps a wake that came before the wait, which then returns at once.
    wakeUp_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return woken_; });
    woken_ = false;
}

void RealLoop::wakeFromOtherThread() {
    if (eventSource()) {
        Loop::wakeFromOtherThread();
        return;
    }
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

}  // namespace platform::runtime
