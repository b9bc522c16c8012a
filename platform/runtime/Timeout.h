#pragma once
// One-shot timeouts on the current loop's timer queue: due at now + max(0,
// delayMs) (NaN counts as 0 and is logged), fired once in step 3 of an iteration
// in (due, arming) order with the timers, never inside the call that set it.
// Unlike juggler delays they ignore pause and slow motion.
//
//   state     fires              clearTimeout / cancel / ~Timeout
//   pending   fn() once; done    done, fn never runs
//   done      -                  no effect
//
//   auto id = setTimeout([] { showHint(); }, 500);
//   clearTimeout(id);
//   Timeout blink_([this] { blink(); }, 400);   // cleared when the owner dies
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::runtime {

class TimerQueue;

struct TimeoutId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const TimeoutId&) const = default;
};

// Throws std::logic_error("No runtime loop") without a loop.
TimeoutId setTimeout(std::function<void()> fn, double delayMs);
// Returns whether a pending timeout was cleared; unknown or fired ids are harmless.
bool clearTimeout(TimeoutId id);

class Timeout {
public:
    Timeout() = default;
    Timeout(std::function<void()> fn, double delayMs);
    ~Timeout() { cancel(); }
    Timeout(Timeout&& other) noexcept;
    Timeout& operator=(Timeout&& other) noexcept;
    Timeout(const Timeout&) = delete;
    Timeout& operator=(const Timeout&) = delete;

    void cancel();
    bool pending() const;

private:
    std::weak_ptr<TimerQueue> queue_;
    std::uint64_t handle_ = 0;
};

}  // namespace platform::runtime
