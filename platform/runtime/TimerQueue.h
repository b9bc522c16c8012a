#pragma once
// The loop's queue of armed timers and timeouts, ordered by (due time, arming
// sequence). Timer and Timeout hold it weakly, so disarming after the loop died
// is harmless. Arming sequences are unique in the process, so a handle of one
// loop never names an entry of another. Internal to platform: use Timer,
// setTimeout and Timeout.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::runtime {

class Clock;

// The longest delay the queue takes, about 31 700 years: a longer one (a huge
// or infinite number) is clamped to it, so it means "not within any run" and
// its due time stays far inside the clock's range.
inline constexpr double kMaxDelayMs = 1e15;
// delayMs in whole microseconds, clamped to [0, kMaxDelayMs]; NaN gives 0.
std::int64_t delayMicros(double delayMs);

class TimerQueue {
public:
    struct Key {
        std::int64_t dueMicros;
        std::uint64_t seq;
        auto operator<=>(const Key&) const = default;
    };

    explicit TimerQueue(Clock& clock) : clock_(clock) {}
    Clock& clock() const { return clock_; }

    // Returns the entry's handle (never 0).
    std::uint64_t arm(std::int64_t dueMicros, std::function<void()> fire);
    bool disarm(std::uint64_t handle);
    bool armed(std::uint64_t handle) const { return dueOf_.count(handle) > 0; }
    std::optional<std::int64_t> earliestDue() const;

    // The entries due at nowMicros, in firing order, armed before this call.
    std::vector<Key> dueAt(std::int64_t nowMicros) const;
    // Removes the entry and returns its callback, or null if it was disarmed.
    std::function<void()> take(const Key& key);

private:
    Clock& clock_;
    std::map<Key, std::function<void()>> byDue_;
    std::unordered_map<std::uint64_t, std::int64_t> dueOf_;
};

}  // namespace platform::runtime
