/*
 * Tests how an energy box jumps sideways once per second of game time as it falls, and what
 * freezing and opening do to that jump. A box is spawned at a given age in milliseconds, the clock
 * is moved just short of or past a jump, and position, sounds and bursts are read. Reading the
 * bursts empties the list, so a call whose result is dropped starts a new count.
 */
#include "game/views/game/boxes/EnergyBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BoxWorld.h"
#include "framework/gaming/effects/IAnimation.h"
#include "game/views/game/ItemClasses.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using factories::LevelFactory;
using gaming::effects::NaN;
using test::BoxWorld;

int jumps(BoxWorld& b) {
    const auto effects = b.bursts();
    return static_cast<int>(std::count(effects.begin(), effects.end(), "pickEnergy"));
}

TEST(EnergyBox, EverySecondOfGameTimeItJumpsToTheOtherHalfOfTheBand) {
    struct Case {
        double from, draw, to;
    };
    BoxWorld b;
    // The band runs from 150 to 618 and is split at 384. The new x is the other half's left end
    // plus the draw times 234: from 100, 384 + 0.999 * 234 = 617.766; from 385, 150 + 0.5 * 234 =
    // 267.
    for (const Case& c : {Case{100, 0, 384}, Case{100, 0.999, 617.766}, Case{500, 0, 150},
                          Case{500, 0.999, 383.766}, Case{383, 0.5, 501}, Case{385, 0.5, 267}}) {
        SCOPED_TRACE(testing::Message() << c.from << " with " << c.draw);
        auto box = b.spawn<EnergyBox>(384, 950);
        box->setActualPosition(c.from, NaN);
        const double y = box->y();
        jumps(b);
        // Whatever else draws first (a burst still emitting), the jump gets the number.
        platform::runtime::setRandomSequence(std::vector<double>(64, c.draw));
        b.w.advance(100);
        EXPECT_NEAR(box->x(), c.to, 1e-9);
        EXPECT_NEAR(box->y(), y + 0.1 * 204.8, 3.3) << "the fall goes on";
        EXPECT_EQ(jumps(b), 1);
        box->release();
    }
}

TEST(EnergyBox, AFreezeHoldsThePendingJumpAndAThawPutsItBackWithTheTimeItHadLeft) {
    BoxWorld b;
    // At 1400 ms one jump is past and the next, due at 2000, has 600 left. After the thaw 550 is
    // therefore too early and 550 + 80 = 630 late enough.
    auto box = b.spawn<EnergyBox>(300, 1400);
    jumps(b);
    box->freeze();
    b.w.advance(2000);
    EXPECT_EQ(jumps(b), 0) << "no jump while frozen";
    b.tapOn(*box);
    ASSERT_FALSE(box->isFrozen());
    b.w.advance(550);
    EXPECT_EQ(jumps(b), 0);
    b.w.advance(80);
    EXPECT_EQ(jumps(b), 1) << "0.6 s after the thaw";
    b.w.advance(1000);
    EXPECT_EQ(jumps(b), 1) << "then every second";
}

TEST(EnergyBox, OneTapOpensItWhereItIsAndNoJumpFollows) {
    BoxWorld b;
    auto box = b.spawn<EnergyBox>(300, 500);
    b.clearSounds();
    jumps(b);
    b.tapOn(*box);
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(b.randomizer(&LevelFactory::energyBoxRandomizer).currentCount, 1u);
    EXPECT_EQ(b.sounds("energySound"), 1);
    // Opening uses the same effect name as a jump, so the counter sees it too.
    EXPECT_EQ(jumps(b), 1) << "its burst where it opened";
    // Whatever the candy classes, they have just left the box's last place.
    int candies = 0;
    for (const auto& item : b.items()) {
        if (!item->isKindOf(ItemClasses::CANDY)) continue;
        ++candies;
        EXPECT_NEAR(item->x(), box->x(), 20);
        EXPECT_NEAR(item->y(), box->y(), 20);
    }
    EXPECT_GE(candies, 1);
    EXPECT_LE(candies, 5);
    b.w.advance(2000);
    EXPECT_EQ(jumps(b), 0);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
