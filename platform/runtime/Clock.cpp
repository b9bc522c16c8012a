/*
 * Tells real time and converts epoch times to and from calendar dates. Callers get the installed
 * clock, or the steady-clock one while that pointer is null. The pointer is not owned, so an
 * installed clock must stay alive until another is installed.
 */
#include "platform/runtime/Clock.h"

#include <cmath>
#include <ctime>

namespace platform::runtime {

namespace {
Clock* installed = nullptr;
}

Clock& Clock::real() {
    // Built on the first call, so its microseconds count from then.
    static RealClock clock;
    return clock;
}

Clock& Clock::current() {
    return installed ? *installed : real();
}

void Clock::install(Clock* clock) {
    installed = clock;
}

RealClock::RealClock() : origin_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::nowMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - origin_)
        .count();
}

double RealClock::epochMillis() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) /
           1000.0;
}

CalendarDate Clock::utcDate(double epochMs) {
    // Checked before the conversion: NaN or a huge number has no time_t.
    if (!(std::fabs(epochMs) <= kMaxEpochMs)) return {};
    // Floor keeps times before 1970 on the right day: -1 ms becomes second -1, 1969-12-31, where a
    // plain cast would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(epochMs / 1000.0));
    std::tm tm{};
    if (!gmtime_r(&seconds, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

double Clock::localToEpoch(const CalendarTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // Negative lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000.0 + t.millisecond;
}

}  // namespace platform::runtime
