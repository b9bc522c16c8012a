#pragma once
// The one source of time. In play it is the real monotonic clock, started when
// the runtime starts; in tests and headless runs it is the virtual loop's clock,
// which moves only when the loop advances it. No other code reads wall time.
//   auto ms = platform::runtime::processMillis();   // "milliseconds since start"
//   auto date = Clock::utcDate(Clock::current().epochMillis());
#include <chrono>
#include <cstdint>

namespace platform::runtime {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
};

struct CalendarTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic microseconds since the process (or the virtual loop) started.
    virtual std::int64_t nowMicros() const = 0;
    // Milliseconds since start as the runtime reports them (wraps after 49 days).
    std::uint32_t processMillis() const { return static_cast<std::uint32_t>(nowMicros() / 1000); }
    // Milliseconds since 1970-01-01 UTC.
    virtual double epochMillis() const = 0;

    // The widest epoch time with a date: 100 million days either side of 1970.
    static constexpr double kMaxEpochMs = 8.64e15;
    // The calendar date in UTC of an epoch time; NaN or a time beyond
    // kMaxEpochMs gives 1970-01-01.
    static CalendarDate utcDate(double epochMs);
    // A local calendar time (the process's time zone, through mktime) as epoch ms.
    static double localToEpoch(const CalendarTime& time);

    // The virtual loop's clock while one exists, else the process's real clock.
    static Clock& current();
    static Clock& real();

protected:
    friend class VirtualLoop;
    static void install(Clock* clock);
};

class RealClock final : public Clock {
public:
    RealClock();
    std::int64_t nowMicros() const override;
    double epochMillis() const override;

private:
    std::chrono::steady_clock::time_point origin_;
};

class VirtualClock final : public Clock {
public:
    // decision: the virtual epoch starts at 1 700 000 000 000 ms (November 2023).
    static constexpr double kDefaultEpochMs = 1'700'000'000'000.0;

    std::int64_t nowMicros() const override { return nowMicros_; }
    double epochMillis() const override { return epochAtZeroMs_ + static_cast<double>(nowMicros_) / 1000.0; }
    // Makes epochMillis() read `epochMs` now; time then moves on from there.
    void setEpochMillis(double epochMs) {
        epochAtZeroMs_ = epochMs - static_cast<double>(nowMicros_) / 1000.0;
    }
    // Only the virtual loop moves time, and never backwards.
    void setNowMicros(std::int64_t micros) {
        if (micros > nowMicros_) nowMicros_ = micros;
    }

private:
    std::int64_t nowMicros_ = 0;
    double epochAtZeroMs_ = kDefaultEpochMs;
};

inline std::uint32_t processMillis() {
    return Clock::current().processMillis();
}

}  // namespace platform::runtime
