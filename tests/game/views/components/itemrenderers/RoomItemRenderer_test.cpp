/*
 * Tests a room card: its lock look, its picture and the effect of a tap. Preparing a card gives it
 * a room whose lock it then follows, also while off the screen, until another room is prepared. A
 * tap on an open, enabled card selects the room, clicks and asks for a switch to that room's
 * state. The rooms come from the world's model, whose list holds roomOne at index 1 and roomTwo at
 * index 2.
 */
#include "game/views/components/itemrenderers/RoomItemRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/PickerWorld.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
namespace {

using emberlith::core::textures::TextureBundle;
using views::test::PickerWorld;
using Lines = std::vector<std::string>;

class RoomItemRendererTest : public ::testing::Test {
protected:
    std::shared_ptr<model::Room> room(std::size_t k) { return world.model()->roomList().at(k); }
    std::shared_ptr<RoomItemRenderer> cardOf(const std::shared_ptr<model::Room>& r) {
        auto card = std::make_shared<RoomItemRenderer>();
        card->prepare(r);
        return card;
    }

    PickerWorld world;
};

TEST_F(RoomItemRendererTest, ALockedRoomIgnoresTapsAndItsLockGoesTheMomentTheRoomOpens) {
    auto card = cardOf(room(2));
    EXPECT_TRUE(card->shade->visible());
    EXPECT_TRUE(card->lock->visible());
    ASSERT_NE(card->art(), nullptr);
    // Later children draw over earlier ones, so the art must come first for the shade to cover it.
    EXPECT_LT(card->getChildIndex(card->art().get()), card->getChildIndex(card->shade.get()));

    world.place(card);
    world.tapOn(*card);
    EXPECT_TRUE(world.takeSwitches().empty());
    EXPECT_EQ(world.takeClicks(), 0);
    EXPECT_EQ(world.model()->selectedRoom->valueAs<model::Room>(), nullptr);

    world.screen().removeElement(card);  // the room list is off the stage
    room(2)->locked->setValue(false);
    EXPECT_FALSE(card->shade->visible());
    EXPECT_FALSE(card->lock->visible());
    room(2)->locked->setValue(true);
    EXPECT_TRUE(card->lock->visible()) << "it follows the lock both ways";
    // Opened again so that the same card can be tapped and this time respond.
    room(2)->locked->setValue(false);

    world.place(card);
    world.tapOn(*card);
    EXPECT_EQ(world.takeSwitches(), Lines{"switchToState roomTwo"});
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_EQ(world.model()->selectedRoom->valueAs<model::Room>(), room(2));

    card->enabled = false;  // as while the carousel is dragged
    // Moves the selection off room 2, which the earlier tap had chosen; otherwise a selection made
    // by the disabled card would go unseen.
    world.model()->selectedRoom->setValue(room(1));
    world.tapOn(*card);
    EXPECT_TRUE(world.takeSwitches().empty());
    EXPECT_EQ(world.takeClicks(), 0);
    EXPECT_EQ(world.model()->selectedRoom->valueAs<model::Room>(), room(1));
}

TEST_F(RoomItemRendererTest, OnlyTheNameRoomImage2013GivesThe2013Picture) {
    auto levelCommon = TextureBundle::get<textures::LevelCommonTextures>();
    const auto art2013 = levelCommon->getTexture(&::textures::RoomImage2013);
    const auto art2014 = levelCommon->getTexture(&::textures::RoomImage2014);
    // If both were one picture, the cases below would pass whatever the card chose.
    ASSERT_NE(art2013, art2014);
    const std::pair<const char*, std::shared_ptr<platform::display::Texture>> cases[] = {
        {"RoomImage2013", art2013}, {"", art2014}, {"RoomImage2014", art2014}, {"foo", art2014}};
    for (const auto& [imageClass, art] : cases) {
        SCOPED_TRACE(imageClass);
        auto r = std::make_shared<model::Room>("roomX");
        r->roomImageClass = imageClass;
        EXPECT_EQ(cardOf(r)->art()->texture(), art);
    }
}

TEST_F(RoomItemRendererTest, ASecondRoomReplacesTheFirstAndItsLockIsNoLongerFollowed) {
    auto card = cardOf(room(2));
    const auto first = card->art();
    card->prepare(room(1));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(card->lock->visible());
    // The room starts locked, so setting true alone changes nothing; going to false and back makes
    // real changes and ends on locked, which a card still listening would show.
    room(2)->locked->setValue(true);
    room(2)->locked->setValue(false);
    room(2)->locked->setValue(true);
    EXPECT_FALSE(card->lock->visible()) << "the card shows roomOne, which is open";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::itemrenderers
