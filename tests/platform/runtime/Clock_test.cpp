/*
 * Covers which clock is current and how epoch milliseconds map to calendar dates and back. A
 * VirtualLoop puts its own clock in place for as long as it lives, and time there moves only when
 * the test advances it. The date checks use static functions and need no loop.
 */
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/VirtualLoop.h"

using namespace platform::runtime;

TEST(Clock, TheVirtualClockIsCurrentWhileItsLoopLives) {
    EXPECT_EQ(&Clock::current(), &Clock::real());
    {
        VirtualLoop loop;
        EXPECT_EQ(&Clock::current(), &loop.virtualClock());
        EXPECT_EQ(Clock::current().epochMillis(), VirtualClock::kDefaultEpochMs);
        loop.advance(1234.5);
        // Process time is given in whole milliseconds, so the half is dropped: 1234.5 reads as
        // 1234.
        EXPECT_EQ(processMillis(), 1234u);
        // Setting the epoch moves the base and later advances add to it: 5000 + 10 = 5010,
        // whatever was advanced before.
        loop.virtualClock().setEpochMillis(5000);
        loop.advance(10);
        EXPECT_DOUBLE_EQ(Clock::current().epochMillis(), 5010);
    }
    EXPECT_EQ(&Clock::current(), &Clock::real());
}

TEST(Clock, ConvertsBetweenEpochAndCalendarTimes) {
    // The test main sets TZ=UTC, so local time is UTC here.
    struct Case {
        double epochMs;
        CalendarDate date;
    };
    // The -1 row needs rounding down: one millisecond before the epoch belongs to the previous
    // day, while truncating toward zero would give 1 January 1970.
    const Case cases[] = {
        {0, {1970, 1, 1}},
        {1'700'000'000'000.0, {2023, 11, 14}},
        {951'782'400'000.0, {2000, 2, 29}},
        {-1, {1969, 12, 31}},
        {8.64e15, {275760, 9, 13}},  // the last time with a date
        // Beyond any calendar: the epoch's date, never a cast of NaN or of a
        // number too big for time_t.
        {std::nan(""), {1970, 1, 1}},
        {1e300, {1970, 1, 1}},
        {-std::numeric_limits<double>::infinity(), {1970, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epochMs);
        auto d = Clock::utcDate(c.epochMs);
        EXPECT_EQ(d.year, c.date.year);
        EXPECT_EQ(d.month, c.date.month);
        EXPECT_EQ(d.day, c.date.day);
    }
    EXPECT_EQ(Clock::localToEpoch({.year = 2000, .month = 2, .day = 29}), 951'782'400'000.0);
    EXPECT_EQ(Clock::localToEpoch({.year = 2013,
                                   .month = 12,
                                   .day = 31,
                                   .hour = 23,
                                   .minute = 59,
                                   .second = 59,
                                   .millisecond = 250}),
              1'388'534'399'250.0);
}
