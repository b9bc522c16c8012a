/*
 * Runs the level list inside a PickerWorld and checks the cards it builds, its header total, its
 * backdrop, where it comes to rest and the screen requests it makes. A LevelsView takes its cards
 * from the room selected when it is built, so a room has to be selected first; its header goes on
 * following the selection afterwards. Tests show a view, run frames until it rests, and then read
 * positions or tap. The last test joins both lists: dragging and tapping in the room list selects
 * the room from which the level list is then built.
 */
#include "game/views/LevelsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerWorld.h"
#include "framework/core/utils/ClassInfo.h"
#include "game/model/HolidayLevel.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/views/RoomsView.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/CityLayer2014.h"
#include "game/views/components/itemrenderers/LevelAdItemRenderer.h"
#include "game/views/components/itemrenderers/LevelHolidayItemRenderer.h"
#include "game/views/components/itemrenderers/LevelItemRenderer.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views {
namespace {

using namespace components::itemrenderers;
using emberlith::core::utils::classOf;
using test::PickerWorld;
using Lines = std::vector<std::string>;

// Run after each showing or drag whose resting place matters, because viewPortX and the
// screenshots are compared with exact values and would differ in the middle of a glide.
constexpr int GLIDE_FRAMES = 33;

class LevelsViewTest : public ::testing::Test {
protected:
    std::shared_ptr<model::Room> room(std::size_t k) { return world.model()->roomList().at(k); }
    // Selects the room before building, since a view built with none selected has no cards. The
    // room stays selected on return, so a second call also moves the headers of views built
    // earlier.
    std::shared_ptr<LevelsView> levelsOf(std::size_t k) {
        world.model()->selectedRoom->setValue(room(k));
        return std::make_shared<LevelsView>();
    }

    // GoogleTest makes a new fixture for each test, so scores and selections set here do not reach
    // the next test.
    PickerWorld world;
};

TEST_F(LevelsViewTest, EachLevelTakesTheCardOfItsKindInListOrder) {
    auto view = levelsOf(1);
    const auto levels = room(1)->levelList();
    const auto& cards = view->dataRenderer->renderers;
    ASSERT_EQ(cards.size(), levels.size());
    EXPECT_EQ(view->map->numScreens(), levels.size());
    // The first entry of the level list takes the ad card, which is why the loop over level cards
    // starts at 1 while the counts still match.
    ASSERT_NE(dynamic_cast<LevelAdItemRenderer*>(cards[0].get()), nullptr);
    int holidays = 0;
    for (std::size_t k = 1; k < cards.size(); ++k) {
        SCOPED_TRACE(levels[k]->uid);
        const bool holiday = dynamic_cast<LevelHolidayItemRenderer*>(cards[k].get()) != nullptr;
        holidays += holiday;
        // Comparing the two booleans catches both mistakes: a holiday level on a plain card and a
        // plain level on a holiday card.
        EXPECT_EQ(holiday, dynamic_cast<model::HolidayLevel*>(levels[k].get()) != nullptr);
        // The holiday card has to pass this cast as well, so it must also be a LevelItemRenderer.
        auto* card = dynamic_cast<LevelItemRenderer*>(cards[k].get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->level(), levels[k]);
    }
    // Without this count the loop would also pass on a list that holds no holiday level at all.
    EXPECT_EQ(holidays, 1);
}

TEST_F(LevelsViewTest, BuiltWithNoRoomSelectedItIsLoggedAndShowsNoLevels) {
    // The capture has to exist before the view, because the message is logged during construction.
    support::LogCapture log;
    auto view = std::make_shared<LevelsView>();
    EXPECT_TRUE(log.contains("A level list was built with no room selected")) << log.text();
    EXPECT_TRUE(view->dataRenderer->renderers.empty());
    world.show(view);
    world.frames(GLIDE_FRAMES);
    EXPECT_EQ(view->headerValue->text(), "x 00");
    EXPECT_EQ(view->city, nullptr);
}

TEST_F(LevelsViewTest, EveryArrivalBuildsTheRoomsBackdropAnewAndGlidesToTheSelectedLevel) {
    struct Case {
        std::size_t room;
        emberlith::core::utils::ClassRef backdrop;
    };
    for (const Case& c :
         {Case{1, classOf<components::CityLayer2013>()}, Case{2, classOf<components::CityLayer2014>()}}) {
        SCOPED_TRACE(room(c.room)->uid);
        auto view = levelsOf(c.room);
        EXPECT_EQ(view->city, nullptr) << "none before the first arrival";
        world.show(view);
        world.frames(GLIDE_FRAMES);
        // Holding the first backdrop keeps it alive after the view replaces it, so its parent can
        // still be asked for and a new backdrop cannot reuse its address and compare equal.
        const auto first = view->city;
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isInstanceOf(c.backdrop));
        EXPECT_EQ(view->getChildIndex(first.get()), 0);
        EXPECT_FALSE(first->touchable());
        // One screen width is page 1: page 0 is the ad, so the first showing rests just past it.
        EXPECT_EQ(view->map->viewPortX(), view->map->screenWidth()) << "the first toy level";

        world.hide(view);
        // Changed while the view is off the stage, so the new target has to be picked up on the
        // next arrival: index 4 gives 4 screen widths.
        room(c.room)->selectedLevel->setValue(room(c.room)->levelList()[4]);
        world.show(view);
        world.frames(GLIDE_FRAMES);
        EXPECT_NE(view->city, first);
        EXPECT_EQ(first->parent(), nullptr);
        EXPECT_EQ(view->getChildIndex(view->city.get()), 0);
        EXPECT_EQ(view->map->viewPortX(), 4 * view->map->screenWidth());
        world.hide(view);
    }
}

TEST_F(LevelsViewTest, EachListsHeaderShowsItsOwnRoomsTotalWhileTheRoomListShowsTheSum) {
    auto rooms = std::make_shared<RoomsView>();
    auto roomOne = levelsOf(1);
    EXPECT_EQ(roomOne->headerValue->text(), "x 00");
    room(1)->levelList()[1]->bestScore->setValue(7);
    room(2)->levelList()[1]->bestScore->setValue(116);
    auto roomTwo = levelsOf(2);
    // The room list adds the rooms up, 7 + 116 = 123, while a level list shows one room's total,
    // padded to two digits, so 7 reads "07".
    EXPECT_EQ(rooms->headerValue->text(), "x 123");
    EXPECT_EQ(roomTwo->headerValue->text(), "x 116");
    EXPECT_EQ(roomOne->headerValue->text(), "x 116") << "the header follows the selected room";
    world.model()->selectedRoom->setValue(room(1));
    EXPECT_EQ(roomOne->headerValue->text(), "x 07");
    EXPECT_EQ(roomTwo->headerValue->text(), "x 07");
    EXPECT_EQ(roomOne->headerLabel->textLocalized(), "Your score");
}

TEST_F(LevelsViewTest, TheBackButtonsAskForTheRoomListAndTheMenu) {
    struct Case {
        std::shared_ptr<PickerView> view;
        const char* state;
    };
    const Case cases[] = {{std::make_shared<RoomsView>(), "switchToState menu"},
                          {levelsOf(1), "switchToState rooms"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        world.show(c.view);
        world.frames(GLIDE_FRAMES);
        // Discards earlier clicks, so that the count after the tap belongs to the back button
        // alone.
        world.takeClicks();
        const auto& back = *c.view->backButton;
        world.tap(back.x() + back.width() / 2, back.y() + back.height() / 2);
        EXPECT_EQ(world.takeSwitches(), Lines{c.state});
        EXPECT_EQ(world.takeClicks(), 1);
        world.hide(c.view);
    }
}

// The road from the room list to a play, with the two lists at rest as a
// player sees them (at 384 x 512, half the design size).
TEST_F(LevelsViewTest, ScriptedDragsAndTapsLeadFromTheRoomListToAPlay) {
    auto rooms = std::make_shared<RoomsView>();
    world.show(rooms);
    world.frames(GLIDE_FRAMES);
    EXPECT_TRUE(support::matchesReference(*world.shot(), "rooms_view_at_rest.png"));

    const double page = rooms->map->screenWidth();
    // Drags centred on x = 192 in 20 equal steps: dx = -200 presses at 292 and lets go at 92,
    // moving 10 pixels a step.
    auto slowDrag = [&](double dx) {
        world.press(192 - dx / 2, 250);
        for (int step = 1; step <= 20; ++step) world.moveTo(192 - dx / 2 + dx * step / 20, 250);
        world.release();
        world.frames(GLIDE_FRAMES);
    };
    slowDrag(-200);
    EXPECT_EQ(rooms->map->viewPortX(), 2 * page) << "on to the locked room";
    world.tap(192, 250);
    // The locked room is in the middle of the screen here, and a tap on it must request nothing.
    EXPECT_TRUE(world.takeSwitches().empty());
    slowDrag(200);
    EXPECT_EQ(rooms->map->viewPortX(), page);
    world.tap(192, 250);
    EXPECT_EQ(world.takeSwitches(), Lines{"switchToState roomOne"});
    // Must hold before the level list is built below, because the list takes its levels from this
    // selection.
    ASSERT_EQ(world.model()->selectedRoom->valueAs<model::Room>(), room(1));

    // What the navigator does next: the level list, built on its first visit.
    auto levels = std::make_shared<LevelsView>();
    world.hide(rooms);
    world.show(levels);
    world.frames(GLIDE_FRAMES);
    EXPECT_TRUE(support::matchesReference(*world.shot(), "levels_view_room_one_at_rest.png"));
    world.tap(192, 250);
    EXPECT_EQ(world.takeSwitches(), Lines{"switchToState game"});
    // The tap lands on the page where a first showing rests, index 1, the first level after the
    // ad.
    EXPECT_EQ(room(1)->selectedLevel->valueAs<model::Level>(), room(1)->levelList()[1]);
}

}  // namespace
}  // namespace corvath::games::brambletap::views
