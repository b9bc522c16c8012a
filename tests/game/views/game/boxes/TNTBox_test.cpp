/*
 * Tests the box that explodes: how far its blast reaches, what it does to the items there, and how
 * a finger carries it. A pick, or the end of a touch that holds the box, sets off the blast, which
 * opens boxes and can set off further TNT boxes within the same call. Released boxes go back to a
 * pool and may be handed out again while a chain is still running, so one object can stand for two
 * falls. The blast tests stop the game clock to keep the items in place.
 */
#include "game/views/game/boxes/TNTBox.h"

#include <gtest/gtest.h>

#include <memory>

#include "BoxWorld.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/core/GameGlobals.h"
#include "game/factories/GameFactory.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/RedShieldBox.h"
#include "game/views/game/boxes/WoodBox.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using factories::LevelFactory;
using platform::runtime::PointerPhase;
using test::BoxWorld;

// An item held where the test puts it: its fall is taken off the clock.
template <class T>
std::shared_ptr<T> placed(BoxWorld& b, double x, double y) {
    auto item = b.spawn<T>(384, 0);
    item->setActualPosition(x, y);
    return item;
}

TEST(TNTBox, TheBlastReachesFurtherLeftAndUpThanRightAndDown) {
    BoxWorld b;
    // With the clock stopped nothing falls, so the distances in the table hold to the pixel.
    b.view().stopClock();
    auto tnt = placed<TNTBox>(b, 400, 500);
    EXPECT_EQ(tnt->blastRadius(), 200);
    struct Case {
        double x, y;
        bool reached;
    };
    // Points on an item's right and lower edges count as well as its centre, which is why the
    // reach is longer to the left and upwards. The half sizes are 50 and 40: at x 151 the right
    // edge is at 201, 199 from the blast, while at x 601 the centre is already 201 away.
    const Case cases[] = {
        {151, 500, true},                     // its right edge's middle 199 away
        {149, 500, false},                    // 201
        {400, 261, true},                     // its lower edge's middle 199 away
        {601, 500, false},                    // its centre just beyond
        {400, 701, false}, {260, 360, true},  // its lower right corner
    };
    std::vector<std::shared_ptr<RedPaperBox>> boxes;
    for (const Case& c : cases) boxes.push_back(placed<RedPaperBox>(b, c.x, c.y));
    tnt->pick();
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].x << ", " << cases[i].y);
        EXPECT_EQ(!boxes[i]->isActive(), cases[i].reached);
    }

    // The radius is 200 design units: 375 px at 1080 x 1920.
    const auto stage = gaming::core::GameGlobals::stageSize();
    // The radius follows the current stage size, here by a factor of 1.875. The size is global and
    // outlives the test, so the old one is put back below; a failed EXPECT does not stop the test
    // before that.
    gaming::core::GameGlobals::gp_internal::setStageSize({1080, 1920});
    EXPECT_EQ(tnt->blastRadius(), 375);
    gaming::core::GameGlobals::gp_internal::setStageSize(stage);
}

TEST(TNTBox, ABlastOpensEveryBoxItReachesWhateverItsStateWithoutTrapsAndOnlyThawsOtherItems) {
    BoxWorld b;
    b.view().stopClock();
    auto trapped = placed<WoodBox>(b, 300, 500);
    // Arms the trap that would freeze things when the box opens. The blast must skip it, which the
    // missing freeze sound and the count of frozen items check below.
    trapped->snowBlastActivated = true;
    auto shielded = placed<RedShieldBox>(b, 500, 500);
    auto metal = placed<MetalBox>(b, 400, 400);
    metal->freeze();
    auto candy = b.view().factory->getCandy();
    candy->drop(400, 600, 0);
    candy->freeze();
    auto tnt = placed<TNTBox>(b, 400, 500);
    // Empties what the setup itself caused, such as the freezing, so that the first effect read
    // later belongs to the blast.
    b.bursts();
    b.clearSounds();

    tnt->pick();
    EXPECT_FALSE(tnt->isActive());
    EXPECT_FALSE(trapped->isActive());
    EXPECT_FALSE(shielded->isActive()) << "its shield at alpha " << shielded->shield()->alpha();
    EXPECT_FALSE(metal->isActive()) << "on its first stage and frozen";
    EXPECT_TRUE(candy->isActive());
    EXPECT_FALSE(candy->isFrozen()) << "thawed only";
    EXPECT_EQ(b.sounds("freezeSound"), 0) << "no trap fired";
    EXPECT_EQ(b.sounds("tntSound"), 1);
    for (auto& slot : {&LevelFactory::woodBoxRandomizer, &LevelFactory::shieldBoxRandomizer,
                       &LevelFactory::metalBoxRandomizer, &LevelFactory::tntBoxRandomizer})
        EXPECT_EQ(b.randomizer(slot).currentCount, 1u);
    int frozen = 0, candies = 0;
    for (const auto& item : b.items()) {
        frozen += item->isFrozen();
        candies += item->isKindOf(ItemClasses::CANDY);
    }
    EXPECT_EQ(frozen, 0);
    // Each of the three opened boxes leaves at least one candy, and the candy placed by hand must
    // still be there.
    EXPECT_GE(candies, 1 + 3) << "the three boxes' contents and the candy";
    const auto effects = b.bursts();
    // The TNT box shows its own burst before it opens the others, so theirs come after it in the
    // list.
    EXPECT_EQ(effects.front(), "fireBlast");
}

TEST(TNTBox, InAChainEachItemIsBlownOnce) {
    ::support::LogCapture log;
    BoxWorld b;
    b.view().stopClock();
    // The two TNT boxes are 150 apart and the paper box is 75 from each, so both blasts reach it
    // and each TNT box reaches the other. Without a guard the paper box would be opened twice and
    // the first TNT box set off again.
    auto first = placed<TNTBox>(b, 300, 500);
    auto second = placed<TNTBox>(b, 450, 500);
    auto paper = placed<RedPaperBox>(b, 375, 500);
    first->pick();
    EXPECT_FALSE(second->isActive()) << "set off by the first";
    EXPECT_FALSE(paper->isActive());
    EXPECT_EQ(b.randomizer(&LevelFactory::tntBoxRandomizer).currentCount, 2u);
    EXPECT_EQ(b.randomizer(&LevelFactory::paperBoxRandomizer).currentCount, 1u) << "opened once";
    EXPECT_EQ(b.sounds("tntSound"), 2);
    auto& pool = *b.view().factory;
    // Two TNT boxes were released, so the first two requests must return them in some order and
    // the third a different object. A box pooled twice would come out a second time.
    auto one = pool.getTNTBox(), two = pool.getTNTBox(), three = pool.getTNTBox();
    EXPECT_TRUE((one == first && two == second) || (one == second && two == first)) << "each pooled once";
    EXPECT_NE(three, first);
    EXPECT_NE(three, second);
    EXPECT_FALSE(log.contains("already pooled")) << log.text();
}

// The second TNT box's blast opens one paper box and then another, whose
// split hands the first one out again from the pool, at the second one's
// place, still inside the first TNT box's reach.
TEST(TNTBox, ABoxThatASplitInTheChainHandsOutAgainIsNotBlownInItsNewFall) {
    BoxWorld b(false, {{"paper3BoxRandomizer", {1, 1, 1, 1, views::test::PlayWorld::UNLIMITED, 1}}});
    b.view().stopClock();
    auto first = placed<TNTBox>(b, 300, 500);
    auto second = placed<TNTBox>(b, 450, 500);
    auto opened = placed<RedPaperBox>(b, 375, 500);
    auto splitting = placed<RedPaperBox>(b, 400, 520);
    // The pointer stays the same when the pool hands the box out again, so the fall number is what
    // tells the old fall from the new one.
    const unsigned fall = opened->fall();
    // Each split draws its trial, three colours and three spreads: the first
    // split's colours are not red, the second's first one is.
    platform::runtime::setRandomSequence(
        {0.5, 0.5, 0.5, 0.9, 0.5, 0.5, 0.5, 0.5, 0.1, 0.5, 0.9, 0.5, 0.5, 0.5});
    first->pick();
    EXPECT_FALSE(splitting->isActive());
    EXPECT_EQ(opened->fall(), fall + 1) << "handed out again by the second split";
    EXPECT_TRUE(opened->isActive()) << "its new fall is left alone by the chain";
    // One count is for each paper box. A third would mean that the chain had also opened the
    // reused box in its new fall.
    EXPECT_EQ(b.randomizer(&LevelFactory::paperBoxRandomizer).currentCount, 2u) << "each opened once";
}

TEST(TNTBox, ATouchHoldsAndCarriesItAndItsEndExplodesItAFrozenOneThawingFirst) {
    BoxWorld b;
    auto tnt = b.spawn<TNTBox>(300);
    b.touchOn(*tnt, PointerPhase::Began);
    // Touch events take effect when a frame runs, so each one here is followed by a frame before
    // the state is read.
    b.w.advance(b.w.frameMs());
    EXPECT_TRUE(tnt->ringShown());
    EXPECT_DOUBLE_EQ(tnt->x(), 300);
    const double heldY = tnt->y();
    b.w.advance(500);
    EXPECT_DOUBLE_EQ(tnt->y(), heldY) << "the fall stops";
    b.w.touch(PointerPhase::Moved, 420, 610);
    b.w.advance(b.w.frameMs());
    EXPECT_DOUBLE_EQ(tnt->x(), 420);
    EXPECT_DOUBLE_EQ(tnt->y(), 610);
    b.w.touch(PointerPhase::Ended, 420, 610);
    b.w.advance(b.w.frameMs());
    EXPECT_FALSE(tnt->isActive());
    EXPECT_FALSE(tnt->ringShown());
    EXPECT_EQ(b.sounds("tntSound"), 1);

    auto frozen = b.spawn<TNTBox>(500);
    frozen->freeze();
    b.touchOn(*frozen, PointerPhase::Began);
    b.w.advance(b.w.frameMs());
    EXPECT_FALSE(frozen->isFrozen());
    EXPECT_FALSE(frozen->ringShown()) << "the touch only thawed it";
    // The finger is still down, but the touch that thawed the box did not take hold of it, so the
    // fall must go on until the finger moves.
    const double y = frozen->y();
    b.w.advance(250);
    EXPECT_GT(frozen->y(), y) << "and it falls on";
    b.w.touch(PointerPhase::Moved, 200, 300);
    b.w.advance(b.w.frameMs());
    EXPECT_TRUE(frozen->ringShown()) << "held from the first move";
    EXPECT_DOUBLE_EQ(frozen->y(), 300);
    b.w.advance(250);
    EXPECT_DOUBLE_EQ(frozen->y(), 300);
    b.w.touch(PointerPhase::Ended, 200, 300);
    b.w.advance(b.w.frameMs());
    EXPECT_FALSE(frozen->isActive());
    // The sounds were not cleared since the first box, so this is one explosion for each of the
    // two.
    EXPECT_EQ(b.sounds("tntSound"), 2);
}

TEST(TNTBox, ABoxReleasedUnderTheFingerIgnoresThatFingerInItsNextFall) {
    BoxWorld b;
    auto held = b.spawn<TNTBox>(300);
    b.touchOn(*held, PointerPhase::Began, 1);
    b.w.advance(b.w.frameMs());
    ASSERT_TRUE(held->ringShown());
    auto other = b.spawn<TNTBox>(384, 0);
    // 100 to the right is well within the radius of 200, so the blast releases the held box while
    // finger 1 is still down on it.
    other->setActualPosition(held->x() + 100, held->y());
    other->pick();  // its blast takes the held box away
    ASSERT_FALSE(held->isActive());
    b.view().clear();  // and the play's end takes the rest

    auto& pool = *b.view().factory;
    std::shared_ptr<GameItem> again;
    // Two TNT boxes were released and the pool's order is not assumed, so two requests are enough
    // to get the held one back.
    for (int i = 0; i < 2 && again != held; ++i) again = pool.getTNTBox();
    ASSERT_EQ(again, held);
    platform::runtime::setRandomSequence({0.5, 0});
    held->start();
    b.w.advance(500);
    const double x = held->x(), y = held->y();
    b.clearSounds();
    // The same finger id as before the release: if the box still remembered it, the move would
    // carry the box to 100, 900 and the end would explode it.
    b.w.touch(PointerPhase::Moved, 100, 900, 1);
    b.w.touch(PointerPhase::Ended, 100, 900, 1);
    b.w.advance(b.w.frameMs());
    EXPECT_TRUE(held->isActive());
    EXPECT_FALSE(held->ringShown());
    EXPECT_DOUBLE_EQ(held->x(), x);
    EXPECT_GT(held->y(), y) << "it falls on";
    EXPECT_EQ(b.sounds("tntSound"), 0);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
