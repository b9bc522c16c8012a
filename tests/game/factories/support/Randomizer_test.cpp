/*
 * Checks the chance that decides whether an item appears. A trial passes when one random draw
 * isn't above the current chance; that chance climbs as the path advances, falls to the minimum on
 * a use, and gives way to the repeat chance while an item is out. show() and unused() move the
 * number of items out, and used() the number of uses that the total limits.
 */
#include "game/factories/support/Randomizer.h"

#include <gtest/gtest.h>

#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::factories::support {
namespace {

// (initial 0.2, min 0.1, max 0.6, repeat 0.05, total 3, speed 5)
Randomizer sample() {
    return Randomizer(0.2, 0.1, 0.6, 0.05, 3, 5);
}

void ticks(Randomizer& r, int count) {
    for (int i = 0; i < count; ++i) r.advancePath(0.5);
}

TEST(Randomizer, TheChanceGrowsFromItsHeadStartUpToTheMaximumAndFallsBackAfterAUse) {
    struct Case {
        int ticks;
        double chance;
    };
    // From one tick to four the chance gains 0.3, or 0.1 a tick. A fifth would make it 0.64, which
    // is cut to the maximum of 0.6.
    for (const Case& c : {Case{0, 0.2}, Case{1, 0.24}, Case{4, 0.54}, Case{5, 0.6}, Case{20, 0.6}}) {
        SCOPED_TRACE(c.ticks);
        Randomizer r = sample();
        ticks(r, c.ticks);
        EXPECT_NEAR(r.currentValue, c.chance, 1e-12);
    }

    Randomizer r = sample();
    ticks(r, 5);  // path 2.5
    r.used();
    EXPECT_DOUBLE_EQ(r.currentValue, 0.1);
    ticks(r, 1);
    EXPECT_NEAR(r.currentValue, 0.2, 1e-12);
}

TEST(Randomizer, AGuardThatRefusesDrawsNoNumber) {
    struct Case {
        const char* name;
        Randomizer r;
    };
    Randomizer usedUp = sample();
    for (int i = 0; i < 3; ++i) usedUp.used();
    Case cases[] = {
        {"totalCount 0", Randomizer(1, 1, 1, 1, 0, 1)},
        {"maxValue 0", Randomizer(1, 1, 0, 1, 5, 1)},
        {"no chance", Randomizer(0, 0, 1, 1, 5, 1)},
        {"repeat 0 while one is out", Randomizer(1, 1, 1, 0, 5, 1)},
        {"totalCount uses made", usedUp},
    };
    // Index 3 is the row with repeat 0, which refuses only once an item is out, so the place of
    // that row in the table matters.
    cases[3].r.show();
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A draw of 0.0 would pass wherever there is a chance, so the refusal comes from the
        // guard. Had the trial drawn it, 0.25 would be the next number.
        platform::runtime::setRandomSequence({0.0, 0.25});
        EXPECT_FALSE(c.r.isReadyToShow(10));
        EXPECT_EQ(platform::runtime::random(), 0.0) << "the scripted number is still the next one";
    }
}

TEST(Randomizer, OneDrawIsComparedWithTheChanceTimesTheOverheadCappedByTheMaximum) {
    struct Case {
        const char* name;
        double draw;
        double overhead;
        bool ready;
    };
    // Chance 0.5 (max 0.55, repeat 0.1): the overhead raises it to the cap, no further.
    for (const Case& c :
         {Case{"at the chance", 0.5, 1, true}, Case{"above the chance", 0.51, 1, false},
          Case{"raised by the overhead", 0.55, 1.2, true}, Case{"beyond the cap", 0.56, 1.2, false}}) {
        SCOPED_TRACE(c.name);
        // With an overhead of 1.2 the chance would be 0.5 * 1.2 = 0.6 but is cut to 0.55, so a
        // draw of 0.55 passes and 0.56 fails.
        Randomizer r(0.5, 0.1, 0.55, 0.1, 5, 1);
        platform::runtime::setRandomSequence({c.draw});
        EXPECT_EQ(r.isReadyToShow(c.overhead), c.ready);
    }
    Randomizer out(0.5, 0.1, 0.55, 0.1, 5, 1);
    out.show();
    platform::runtime::setRandomSequence({0.11});
    EXPECT_FALSE(out.isReadyToShow()) << "while one is out the repeat chance stands in";
}

TEST(Randomizer, AMissOnlyBringsTheItemBackWhileUsesCanPassTheTotal) {
    Randomizer r = sample();
    ticks(r, 2);
    r.show();
    r.show();
    const double chance = r.currentValue;
    r.unused();
    EXPECT_EQ(r.showCount, 1u);
    EXPECT_EQ(r.currentValue, chance);
    EXPECT_EQ(r.currentCount, 0u);
    r.unused();
    r.unused();
    EXPECT_EQ(r.showCount, 0u) << "never below 0";

    // One use more than the total of 3. The count goes past the total, and the trial then refuses
    // even a draw of 0.0.
    for (int i = 0; i < 4; ++i) r.used();
    EXPECT_EQ(r.currentCount, 4u) << "items already out are still counted when used";
    platform::runtime::setRandomSequence({0.0});
    EXPECT_FALSE(r.isReadyToShow());
}

}  // namespace
}  // namespace corvath::games::brambletap::factories::support
