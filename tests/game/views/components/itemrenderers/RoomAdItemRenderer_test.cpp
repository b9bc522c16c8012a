/*
 * Checks two cards that lead out to web pages, one at each end of the room list. Both go through
 * the same steps: prepare with a room, place, tap, read what the world recorded, then tap again
 * while disabled.
 */
#include "game/views/components/itemrenderers/RoomAdItemRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/consts/AppConsts.h"
#include "game/model/Room.h"
#include "game/views/PickerWorld.h"
#include "game/views/components/itemrenderers/RoomMoreItemRenderer.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
namespace {

using consts::AppConsts;
using Lines = std::vector<std::string>;

// The advert card and the more-rooms card open their pages whatever their
// rooms' locks say (both rooms are locked), and only while enabled.
TEST(RoomAdItemRenderer, TheAdvertAndMoreRoomsCardsOpenTheirPagesOnlyWhileEnabled) {
    views::test::PickerWorld world;
    auto advert = std::make_shared<RoomAdItemRenderer>();
    auto more = std::make_shared<RoomMoreItemRenderer>();
    const auto rooms = world.model()->roomList();
    // The advert room is the first of the list and the more-rooms entry the last.
    advert->prepare(rooms.front());
    more->prepare(rooms.back());
    ASSERT_TRUE(rooms.front()->locked->value());
    ASSERT_TRUE(rooms.back()->locked->value());
    EXPECT_EQ(more->text->text(), "${more_room}");
    EXPECT_EQ(more->text->textLocalized(), "MORE rooms coming soon!");

    // Held through the common base so that one loop can tap both kinds of card.
    const std::pair<std::shared_ptr<BaseItemRenderer>, std::string_view> cases[] = {
        {advert, AppConsts::AD_ROOM_URL}, {more, AppConsts::MORE_URL}};
    for (const auto& [card, url] : cases) {
        SCOPED_TRACE(url);
        world.place(card);
        world.tapOn(*card);
        EXPECT_EQ(world.takeOpenedPages(), Lines{std::string(url) + " _blank"});
        EXPECT_EQ(world.takeClicks(), 1);
        // The takes above emptied the records, so the empty results below belong to the second tap
        // alone.
        card->enabled = false;
        world.tapOn(*card);
        EXPECT_TRUE(world.takeOpenedPages().empty());
        EXPECT_EQ(world.takeClicks(), 0);
        EXPECT_TRUE(world.takeSwitches().empty());
        world.screen().removeElement(card);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::itemrenderers
