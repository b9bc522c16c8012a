/*
 * Tests the shield that fades out and in around a box, and which events get past it. Fades of 800
 * ms run on game time and the 500 ms pauses between them on the wall clock, so stopping the game
 * clock holds a fade but not a pause. Boxes are pooled, so the last test starts the same object
 * again to show what a release ends and what it leaves for the next fall.
 */
#include "game/views/game/boxes/ShieldBox.h"

#include <gtest/gtest.h>

#include <memory>

#include "BoxWorld.h"
#include "framework/gaming/components/Image.h"
#include "game/factories/GameFactory.h"
#include "game/views/game/boxes/GreenShieldBox.h"
#include "game/views/game/boxes/RedShieldBox.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using factories::LevelFactory;
using platform::runtime::PointerPhase;
using test::BoxWorld;

double alpha(const ShieldBox& box) {
    return box.shield()->alpha();
}

TEST(ShieldBox, ATouchOpensItOnlyWhileTheShieldIsDownToThreeTenths) {
    BoxWorld b;
    // The two values lie on either side of the limit, and the limit itself still opens. At an age
    // of 100 ms the first pause is still running, so no fade overwrites the alpha set here.
    for (double shield : {0.31, 0.30}) {
        SCOPED_TRACE(shield);
        auto box = b.spawn<RedShieldBox>(300, 100);
        b.clearSounds();
        box->shield()->setAlpha(shield);
        b.tapOn(*box);
        const bool opens = shield <= ShieldBox::OPEN_ALPHA;
        EXPECT_EQ(!box->isActive(), opens);
        EXPECT_EQ(b.sounds("energyShieldSound"), opens ? 0 : 2) << "the tap's start and end";
        box->release();
    }

    auto held = b.spawn<GreenShieldBox>(300, 100);
    b.clearSounds();
    b.touchOn(*held, PointerPhase::Began);
    // A frame after each touch event lets it be handled by itself, which gives one shield sound
    // per event.
    b.w.advance(b.w.frameMs());
    b.w.touch(PointerPhase::Moved, held->x() + 20, held->y());
    b.w.advance(b.w.frameMs());
    b.w.touch(PointerPhase::Ended, held->x() + 20, held->y());
    b.w.advance(b.w.frameMs());
    EXPECT_EQ(b.sounds("energyShieldSound"), 3) << "its start, its move and its end";
    EXPECT_TRUE(held->isActive());

    held->freeze();
    EXPECT_FALSE(held->isFrozen()) << "never frozen";
    held->blow();
    EXPECT_FALSE(held->isActive()) << "a blast opens it whatever its shield";
    // One count is the tap at 0.30 and the other the blast. Both colours share this randomizer,
    // and the plain release at 0.31 adds nothing.
    EXPECT_EQ(b.randomizer(&LevelFactory::shieldBoxRandomizer).currentCount, 2u);
}

TEST(ShieldBox, TheShieldFadesInGameTimeBetweenPausesOfTheWallClock) {
    BoxWorld b;
    auto box = b.spawn<RedShieldBox>(300, 0);
    EXPECT_EQ(alpha(*box), 1);
    b.w.advance(490);
    EXPECT_EQ(alpha(*box), 1) << "shown for 0.5 s";
    b.w.advance(420);  // 0.91 s
    EXPECT_GT(alpha(*box), 0.3);
    EXPECT_LT(alpha(*box), 1) << "fading out";
    b.w.advance(420);  // 1.33 s
    EXPECT_EQ(alpha(*box), 0) << "over 800 ms";

    b.view().stopClock();
    b.w.advance(1000);  // 2.33 s: the pause ended at 1.8 s, and the fade waits for the game
    EXPECT_EQ(alpha(*box), 0);
    b.view().resumeClock();
    b.w.advance(400);
    // 400 of 800 ms is half the fade, and the cubic easing gives 0.5 * 0.5 * 0.5 = 0.125. The
    // tolerance leaves room for the frame on which the fade starts.
    EXPECT_NEAR(alpha(*box), 0.125, 0.03) << "half way up (eased in)";
    b.w.advance(420);
    EXPECT_EQ(alpha(*box), 1);
    b.w.advance(460);
    EXPECT_EQ(alpha(*box), 1) << "up for 0.5 s";
    b.w.advance(100);
    EXPECT_LT(alpha(*box), 1) << "and down again";
}

TEST(ShieldBox, AReleaseEndsTheCycleAndAPauseLeftByItStartsNothingInTheNextFall) {
    BoxWorld b;
    auto box = b.spawn<RedShieldBox>(300, 300);
    box->release();
    EXPECT_EQ(alpha(*box), 0) << "no fade had started: released down";
    auto& pool = *b.view().factory;
    platform::runtime::setRandomSequence({0.1});
    ASSERT_EQ(pool.getShieldBox(), box);
    platform::runtime::setRandomSequence({0.5, 0});
    box->start();
    // The earlier pause had 200 ms left at the release, while this fall's own pause ends at 500.
    // At 350 only a leftover could have started a fade; at 550 the new one has just begun.
    b.w.advance(350);  // the earlier fall's pause has ended
    EXPECT_EQ(alpha(*box), 0) << "nothing started";
    b.w.advance(200);
    EXPECT_GT(alpha(*box), 0.9) << "this fall's first step fades it out from 1";

    b.w.advance(400);  // half way down
    box->release();
    EXPECT_EQ(alpha(*box), 0) << "the end of the fade last started";
    platform::runtime::setRandomSequence({0.1});
    ASSERT_EQ(pool.getShieldBox(), box);
    platform::runtime::setRandomSequence({0.5, 0});
    box->start();
    // The release set the alpha but kept the direction: the last fade went down, so the next goes
    // up, once this fall's own 500 ms pause is over.
    b.w.advance(490);
    EXPECT_EQ(alpha(*box), 0);
    b.w.advance(420);
    EXPECT_GT(alpha(*box), 0) << "after a fade down the next fall fades it in first";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
