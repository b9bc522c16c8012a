/*
 * Follows single items through a fall: entering or being dropped, falling in game time, being
 * frozen, tapped or missed, and returning to the pool. The fixture starts a play that spawns
 * nothing by itself, so each test takes a FixtureBox from the factory, fixes the random draws and
 * starts or drops it. The box records its picks, releases and touch phases, while the paper
 * randomizer records misses. As the pool hands the same object out again, several tests compare
 * pointers or reuse a box to show that nothing of the old fall is left.
 */
#include "game/views/game/GameItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "ItemFixtures.h"
#include "framework/gaming/components/Sprite.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/GameJuggler.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::game {
namespace {

using platform::runtime::PointerPhase;
using platform::runtime::setRandomSequence;
using test::FixtureBox;
using views::test::PlayWorld;

// A running play on a 768 x 1024 stage that spawns nothing by itself, with
// the paper randomizer present (so misses can be counted).
class GameItemTest : public ::testing::Test {
protected:
    GameItemTest() {
        level = w.addLevel(600000, 3, PlayWorld::generator({{"paperBoxRandomizer", {0, 0, 0, 1, 5, 1}}}));
        w.startPlay(level);
    }
    std::shared_ptr<FixtureBox> box() {
        // The cast is unchecked and holds only while the factory's paper-box getter makes
        // FixtureBox objects.
        return std::static_pointer_cast<FixtureBox>(w.view().factory->getPaperBox());
    }
    gaming::components::Sprite& layer() { return *w.view().gameContainer; }
    factories::support::Randomizer& paper() { return *w.view().levelFactory->paperBoxRandomizer; }
    // A tap on the item's hit square (centred 8 px above its centre at this scale).
    void tapOn(const GameItem& item) { w.tap(item.x(), item.y() - 8); }

    PlayWorld w;
    std::shared_ptr<model::Level> level;
};

TEST_F(GameItemTest, ASpawnedItemEntersAboveTheBandAndFallsAtItsSpeedInGameTime) {
    struct Case {
        double xDraw, speedDraw;
        double x, speed;
    };
    // The x draw spreads over 468 px from 150: 150 + 0.5 x 468 = 384, and 0.999 gives 617.532. The
    // speed draw adds to 204.8 px/s: 0.5 gives 225.28, a tenth more.
    for (const Case& c :
         {Case{0, 0, 150, 204.8}, Case{0.5, 0.5, 384, 225.28}, Case{0.999, 0, 617.532, 204.8}}) {
        SCOPED_TRACE(c.x);
        auto item = box();
        // The order matters: the first draw is used for x, the second for the speed. They must be
        // set before start(), which takes them.
        setRandomSequence({c.xDraw, c.speedDraw});
        item->start();
        EXPECT_EQ(item->parent(), &layer());
        EXPECT_NEAR(item->x(), c.x, 1e-9);
        EXPECT_DOUBLE_EQ(item->y(), -40);
        EXPECT_DOUBLE_EQ(item->width(), 100);
        w.advance(1000);
        EXPECT_NEAR(item->y(), -40 + c.speed, 1e-6);
        item->release();
    }
}

TEST_F(GameItemTest, AnItemHangsStillWhileTheClockStandsAndGoesOnWhereItStopped) {
    auto item = box();
    setRandomSequence({0, 0});
    item->start();
    w.advance(500);
    const double y = item->y();
    w.view().stopClock();
    w.advance(2000);
    EXPECT_DOUBLE_EQ(item->y(), y);
    w.view().resumeClock();
    w.advance(500);
    // The two halves of 500 ms make one second of falling, to y = 164.8; the 2 s in between leave
    // no trace.
    EXPECT_NEAR(item->y(), -40 + 204.8, 1e-6);
}

TEST_F(GameItemTest, AnItemThatReachesTheBottomIsCountedAsMissedAndPooled) {
    auto item = box();
    // Counts one item as shown, so that the miss has something to take back to 0.
    paper().show();
    setRandomSequence({0, 0});
    item->start();
    item->freeze();  // a frozen item falls on and is missed like any other
    w.advance(5180);
    EXPECT_EQ(item->parent(), &layer()) << "1064 px at 204.8 px/s take 5.195 s";
    // 5180 + 40 = 5220 ms, just past the 5195 ms the fall takes.
    w.advance(40);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(paper().showCount, 0u);
    EXPECT_EQ(paper().currentCount, 0u) << "a miss is no use";
    // The pool gives back the same object, which it could not do had the item not been returned.
    EXPECT_EQ(box(), item) << "back in the pool";
}

// An item that is tapped while only its layer holds it (the player's tap on
// an item no one else keeps, as every falling item is in play) comes whole
// to the pool.
TEST_F(GameItemTest, AnItemHeldOnlyByItsLayerIsPickedByATapAndPooledWhole) {
    std::weak_ptr<FixtureBox> weak;
    double x = 0, y = 0;
    {
        auto item = box();
        setRandomSequence({0.5, 0});
        item->start();
        w.advance(1000);
        // The strong pointer ends with this block, leaving the layer as the holder; the weak one
        // can tell afterwards whether the item survived.
        weak = item;
        x = item->x(), y = item->y();
    }
    w.tap(x, y - 8);
    auto item = weak.lock();
    ASSERT_NE(item, nullptr) << "kept by the pool";
    EXPECT_EQ(item->picks, 1);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(box(), item);
}

TEST_F(GameItemTest, ADroppedItemRisesAndSpreadsInsideTheBandThenFalls) {
    struct Case {
        double tx, ty, ratio;
        double x;
    };
    // The spread is 150 px times the ratio, held between 150 and 618: 384 + 0.5 x 150 = 459, while
    // 160 - 150 = 10 is brought up to 150 and 600 + 135 = 735 down to 618.
    for (const Case& c : {Case{160, 500, -1, 150}, Case{600, 500, 0.9, 618}, Case{384, 1000, 0.5, 459}}) {
        SCOPED_TRACE(c.tx);
        auto item = box();
        item->drop(c.tx, c.ty, c.ratio);
        EXPECT_DOUBLE_EQ(item->x(), c.tx);
        EXPECT_DOUBLE_EQ(item->y(), c.ty);
        w.advance(26 * PlayWorld::FRAME_MS);  // the 400 ms rise and a little
        EXPECT_DOUBLE_EQ(item->y(), c.ty - 150) << "a rise of 150, even near the bottom";
        w.advance(13 * PlayWorld::FRAME_MS);  // the 600 ms spread and a little
        EXPECT_DOUBLE_EQ(item->x(), c.x);
        // Measured only after the spread has ended, so the 250 ms that follow are pure falling:
        // 0.25 x 204.8 = 51.2 px.
        const double y = item->y();
        w.advance(250);
        EXPECT_NEAR(item->y() - y, 0.25 * 204.8, 1e-9) << "then the fall at the drop speed";
        item->release();
    }
}

TEST_F(GameItemTest, AFrozenItemOnlyThawsAtTheFirstTapAndIsPickedAtTheNext) {
    auto item = box();
    setRandomSequence({0.5, 0});
    item->start();
    w.advance(1000);
    item->freeze();
    EXPECT_TRUE(item->isFrozen());
    // The tap that thaws must not pick as well, so the two counts are checked between the taps.
    tapOn(*item);
    EXPECT_FALSE(item->isFrozen());
    EXPECT_EQ(item->picks, 0);
    tapOn(*item);
    EXPECT_EQ(item->picks, 1);
    EXPECT_EQ(item->parent(), nullptr);

    item->freeze();  // frozen while pooled
    ASSERT_EQ(box(), item);
    setRandomSequence({0.5, 0});
    item->start();
    EXPECT_FALSE(item->isFrozen()) << "a new fall starts without frost";
}

TEST_F(GameItemTest, AFallEndsOnceAndLeavesNothingForTheNextFallOfTheSameItem) {
    using platform::display::TouchPhase;
    auto item = box();
    setRandomSequence({0.5, 0});
    item->start();
    int staleCalls = 0;
    // Wraps a callback so that it belongs to the present fall; it is called below, once the item
    // is in its next one.
    auto stale = item->inThisFall([&] { ++staleCalls; });
    w.advance(1000);
    w.touch(PointerPhase::Began, item->x(), item->y() - 8);
    w.advance(PlayWorld::FRAME_MS);
    ASSERT_EQ(item->picks, 1);
    // The pick has already released the item, so this is the second release of the same fall.
    item->release();
    EXPECT_EQ(item->releases, 1) << "a second release in one fall does nothing";

    auto again = box();
    ASSERT_EQ(again, item);
    // An item pooled twice would come out here a second time while it is still in use.
    EXPECT_NE(box(), item) << "pooled once, handed out once";
    setRandomSequence({0.5, 0});
    again->start();
    w.advance(1000);
    // Forgets the phases of the first fall, so that whatever is recorded from here on reached the
    // second.
    item->phases.clear();
    // The finger that picked the first fall is still down; it moves and lifts.
    w.touch(PointerPhase::Moved, again->x(), again->y() - 8);
    w.touch(PointerPhase::Ended, again->x(), again->y() - 8);
    w.advance(PlayWorld::FRAME_MS);
    EXPECT_TRUE(item->phases.empty()) << "a touch of the earlier fall does not reach this one";
    stale();
    EXPECT_EQ(staleCalls, 0) << "nor does a callback left by it";

    // A new touch, begun in this fall, must work as usual; otherwise the empty list above could
    // just mean an item deaf to touches.
    w.touch(PointerPhase::Began, again->x(), again->y() - 8, 1);
    w.advance(PlayWorld::FRAME_MS);
    EXPECT_EQ(item->phases, std::vector{TouchPhase::Began});
    // The count runs over the object's whole life, not one fall: one pick from the first and one
    // from this.
    EXPECT_EQ(item->picks, 2);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game
