#include "game/views/game/boxes/FadeBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BoxWorld.h"
#include "game/factories/GameFactory.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using factories::LevelFactory;
using test::BoxWorld;

int smokes(BoxWorld& b) {
    const auto effects = b.bursts();
    return static_cast<int>(std::count(effects.begin(), effects.end(), "smoke"));
}

TEST(FadeBox, ItFadesOutAndInInGameTimeWithWallClockPausesAndASmokePuffEachTimeItVanishes) {
    BoxWorld b;
    auto box = b.spawn<FadeBox>(300, 0);
    // (time since the start in ms, alpha: 1, 0, or -1 for in between, smoke puffs since the last row)
    struct Row {
        double atMs;
        double alpha;
        int smokes;
    };
    double now = 0;
    // Each row well inside a fade or a pause, as frames fall on the clock.
    for (const Row& row : {Row{250, -1, 0}, Row{1000, 0, 1}, Row{1750, -1, 0}, Row{2250, 1, 0},
                           Row{3100, -1, 0},                                    // 700 ms out, not 500
                           Row{3700, 0, 1}, Row{4350, -1, 0}, Row{4560, 1, 0},  // 300 ms in
                           Row{4750, 1, 0}, Row{5250, -1, 0}}) {
        SCOPED_TRACE(row.atMs);
        b.w.advance(row.atMs - now);
        now = row.atMs;
        if (row.alpha < 0) {
            EXPECT_GT(box->alpha(), 0);
            EXPECT_LT(box->alpha(), 1);
        } else {
            EXPECT_EQ(box->alpha(), row.alpha);
        }
        EXPECT_EQ(smokes(b), row.smokes);
    }
    EXPECT_TRUE(box->isActive()) << "slower than the other boxes: still falling";
}

TEST(FadeBox, ItOpensHiddenWithThePaperSoundAndWithoutTheGreenBurst) {
    BoxWorld b;
    auto box = b.spawn<FadeBox>(300, 1000);
    ASSERT_EQ(box->alpha(), 0);
    b.bursts();
    b.clearSounds();
    b.tapOn(*box);
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(b.randomizer(&LevelFactory::fadeBoxRandomizer).currentCount, 1u);
    EXPECT_EQ(b.randomizer(&LevelFactory::paperBoxRandomizer).currentCount, 0u);
    EXPECT_EQ(b.sounds("paperBoxSound"), 1);
    EXPECT_TRUE(b.bursts().empty());
}

TEST(FadeBox, AReleaseEndsTheCycleAlsoWhenTheBoxFallsAgainAtOnce) {
    BoxWorld b;
    auto box = b.spawn<FadeBox>(300, 800);  // hidden until 1.5 s
    box->release();
    EXPECT_EQ(smokes(b), 1);
    b.w.advance(3000);
    EXPECT_EQ(box->alpha(), 0) << "nothing follows";
    EXPECT_EQ(smokes(b), 0);

    auto again = b.spawn<FadeBox>(300, 800);
    box = std::static_pointer_cast<FadeBox>(b.view().factory->getFadeBox());
    ASSERT_NE(box, again);
    box->release();
    smokes(b);
    again->release();
    ASSERT_EQ(b.view().factory->getFadeBox(), again);
    platform::runtime::setRandomSequence({0.5, 0});
    again->start();  // while the last fall's pause still waits
    EXPECT_EQ(again->alpha(), 1);
    b.w.advance(520);
    EXPECT_EQ(again->alpha(), 0) << "the new fall fades out in 500 ms";
    EXPECT_EQ(smokes(b), 1);
    b.w.advance(900);  // 1.42 s: the last fall's pause ended at 0.7 s
    EXPECT_EQ(again->alpha(), 0) << "and stays hidden its own second";
    EXPECT_EQ(smokes(b), 0);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
