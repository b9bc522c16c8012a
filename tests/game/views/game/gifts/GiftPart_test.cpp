/*
 * Tests a gift part from its drop to its return to the factory's pool, and how the last one
 * completes the level. The tests run in a BoxWorld, whose view, layer, clock and generator they
 * share. In the first test an item is given a part, dropped and picked, and advances of the clock
 * then carry the flight to its landing. The second works on an item made directly, without the
 * factory, and looks at its children.
 */
#include "game/views/game/gifts/GiftPart.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/components/Particle.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/views/GameView.h"
#include "game/views/game/boxes/BoxWorld.h"
#include "game/views/game/gifts/Candy.h"

namespace corvath::games::brambletap::views::game::gifts {
namespace {

using boxes::test::BoxWorld;
using factories::support::Randomizer;
using views::test::PlayWorld;

TEST(GiftPart, ACollectedPartIsCountedFirstFliesFromTheLayerAndCompletesTheLevelWhenItLands) {
    BoxWorld b;
    auto& generator = b.generator();
    // The test puts its own randomizer in the generator. Each gift() call below shows it once, so
    // after three gifts its currentCount is expected to be 3, read right after the tap.
    generator.giftPartRandomizer = std::make_shared<Randomizer>(0, 0, 0, 1, PlayWorld::UNLIMITED, 1);
    auto level = b.w.model().room->selectedLevel->valueAs<model::Level>();
    auto gift = [&](int index, double x) {
        auto item = std::static_pointer_cast<GiftPart>(b.view().factory->getGiftPart());
        item->setPart(level->parts[index]);
        generator.giftPartRandomizer->show();
        item->drop(x, 500, 0);
        return item;
    };
    // Two of the level's parts are collected and landed first, so the third pick is the one that
    // completes the level.
    gift(0, 300)->pick();
    gift(1, 300)->pick();
    b.w.advance(400);
    ASSERT_EQ(level->openedParts.size(), 2u);

    auto last = gift(2, 250);
    auto candy = std::static_pointer_cast<Candy>(b.view().factory->getCandy());
    candy->drop(500, 500, 0);
    b.w.advance(400);  // past the rise
    b.bursts();
    b.clearSounds();

    // Set inside the listener and checked after the tap. Without it, a listener that is never
    // called would skip its expectations and the test would still pass.
    bool recorded = false;
    auto listener = level->completed->scoped(level->completed->bindListener([&](auto& e) {
        if (!e.value().boolean()) return;
        recorded = true;
        EXPECT_TRUE(generator.availableGiftParts.empty()) << "the generator hears of it first";
        EXPECT_EQ(last->parent(), &b.layer()) << "the flight starts from the item in the layer";
        EXPECT_EQ(b.sounds("toyPartSound"), 0);
    }));
    // Copied before the tap, because the tap takes the item out of the layer and the burst must
    // appear where it was.
    const double x = last->x(), y = last->y();
    b.tapOn(*last);
    EXPECT_TRUE(recorded);
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_EQ(generator.giftPartRandomizer->currentCount, 3u);
    EXPECT_EQ(b.sounds("toyPartSound"), 1);
    ASSERT_EQ(b.bursts(), std::vector<std::string>{"pickGiftPart"});
    auto burst = std::dynamic_pointer_cast<gaming::components::Particle>(
        b.view().getChildAt(b.view().numChildren() - 1));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->x(), x) << "where the part was";
    EXPECT_EQ(burst->y(), y);

    b.tapOn(*candy);  // during the flight: it counts
    EXPECT_EQ(b.view().playState(), GameView::PlayState::LastPart);
    b.w.advance(300);
    EXPECT_EQ(b.view().playState(), GameView::PlayState::Completed);
    EXPECT_EQ(level->score, 1u);
    EXPECT_EQ(b.view().factory->getGiftPart(), last) << "back in the pool";
}

TEST(GiftPart, APooledItemShowsThePartLastGivenAndKeepsItsPictureBehindTheFrost) {
    BoxWorld b;
    auto level = b.w.model().room->selectedLevel->valueAs<model::Level>();
    auto gift = std::make_shared<GiftPart>(&b.view());
    // Counted before a part is set, so the test doesn't depend on how many children the item has
    // of its own. Two setPart calls must add one child, not two.
    const int children = gift->numChildren();
    gift->setPart(level->parts[0]);
    gift->setPart(level->parts[1]);
    EXPECT_EQ(gift->numChildren(), children + 1) << "one picture";
    EXPECT_EQ(gift->part(), level->parts[1]);
    gift->drop(300, 500, 0);
    gift->freeze();
    EXPECT_FALSE(gift->getChildAt(0)->touchable()) << "the picture, at the back";
    EXPECT_TRUE(gift->getChildAt(gift->numChildren() - 1)->visible()) << "the frost, in front";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::gifts
