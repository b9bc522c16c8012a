/*
 * Checks one-shot timers on a virtual clock, both through setTimeout() with its id and through the
 * Timeout object that owns its timer.
 */
#include "platform/runtime/Timeout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/VirtualLoop.h"
#include "support/LogCapture.h"

using namespace platform::runtime;

TEST(Timeout, FiresOnceAtItsDueTimeUnlessCleared) {
    VirtualLoop loop;
    std::vector<std::int64_t> fired;
    auto note = [&] { fired.push_back(loop.now()); };
    auto kept = setTimeout(note, 20);
    auto clearedBefore = setTimeout(note, 10);
    setTimeout(note, -5);  // counts as 0
    EXPECT_TRUE(clearTimeout(clearedBefore));
    loop.advance(30);
    // Delays are milliseconds, now() is microseconds: 20 gives 20000, and the cleared timer at 10
    // is missing.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{0, 20000}));
    EXPECT_FALSE(clearTimeout(kept)) << "clearing after firing is harmless";
    EXPECT_FALSE(clearTimeout(TimeoutId{}));
}

TEST(Timeout, ANanDelayIsLoggedAndCountsAsZero) {
    support::LogCapture log;
    VirtualLoop loop;
    bool fired = false;
    setTimeout([&] { fired = true; }, std::nan(""));
    loop.advance(0);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(log.contains("timeout delay is NaN"));
}

TEST(Timeout, TheHandleClearsOnDestructionAndMoves) {
    VirtualLoop loop;
    int fired = 0;
    {
        Timeout dropped([&] { ++fired; }, 5);
        EXPECT_TRUE(dropped.pending());
    }
    Timeout kept([&] { ++fired; }, 5);
    // The timer passes to moved, and kept no longer holds it.
    Timeout moved = std::move(kept);
    EXPECT_FALSE(kept.pending());
    loop.advance(10);
    // Only the moved timer fires; the first was cleared when dropped left its scope.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(moved.pending());
}
