/*
 * Tests the room picker: where its pages and cards stand at several stage sizes, how the carousel
 * glides and snaps, which touches open a room, and how scores and finished levels show. Fixture
 * tests share a world and a view, shown by arrive, which also waits out the opening glide. Card,
 * room and page numbers run together, so card 1, room(1) and page 1 all mean "roomOne". Tests that
 * need several stage sizes or an untouched model build their own world for each case.
 */
#include "game/views/RoomsView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PickerWorld.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/itemrenderers/RoomItemRenderer.h"
#include "game/views/templates/LevelsTemplate.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views {
namespace {

using components::itemrenderers::BaseItemRenderer;
using components::itemrenderers::RoomItemRenderer;
using test::PickerWorld;
using Lines = std::vector<std::string>;

// A page move of 500 ms at 64 frames a second, and a frame to spare.
constexpr int GLIDE_FRAMES = 33;

class RoomsViewTest : public ::testing::Test {
protected:
    explicit RoomsViewTest(test::PickerWorldOptions options = {}) : world(options) {}

    BaseItemRenderer& card(std::size_t k) {
        // Looked up through the current view on each call, since a test may replace the view. An
        // index out of range or a renderer of another type throws.
        return dynamic_cast<BaseItemRenderer&>(*view->dataRenderer->renderers.at(k));
    }
    std::shared_ptr<model::Room> room(std::size_t k) { return world.model()->roomList().at(k); }
    void arrive() {
        world.show(view);
        world.frames(GLIDE_FRAMES);
    }
    gaming::components::NavigationMap& map() { return *view->map; }

    // Declared before the view, so the model and textures are there when the view is made and
    // outlive it.
    PickerWorld world;
    std::shared_ptr<RoomsView> view = std::make_shared<RoomsView>();
};

TEST(RoomsView, PagesMarginsAndTheDrawnCardsFollowTheStage) {
    struct Case {
        int width, height;
        double page, margin, leftEdge;
        const char* drawnAtPage1;  // card j drawn: '1'
        const char* drawnAtPage3;
    };
    // In these rows leftEdge is the margin times page / 440, rounded down: 83 * 825 / 440 is
    // 155.6, giving 155, and 179 * 880 / 440 is 358.
    const Case cases[] = {
        {768, 1024, 440, 179, 179, "1110", "0111"},   // card k - 2 at -701 is drawn, k - 3 at -1141 not
        {1080, 1920, 825, 83, 155, "1110", "0011"},   // k - 1 at -670 drawn, k - 2 at -1495 and k + 2 not
        {1536, 2048, 880, 179, 358, "1110", "0111"},  // k - 2 at -1402, k + 2 at 2118
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        PickerWorld world({.width = c.width, .height = c.height});
        auto view = std::make_shared<RoomsView>();
        world.show(view);
        auto& map = *view->map;
        EXPECT_EQ(map.screenWidth(), c.page);
        EXPECT_EQ(map.mapWidth(), 4 * c.page);
        EXPECT_EQ(map.numScreens(), 4u);
        auto placement =
            std::dynamic_pointer_cast<templates::LevelsTemplate>(view->dataRenderer->container());
        ASSERT_NE(placement, nullptr);
        EXPECT_NEAR(placement->margin(), c.margin, 1e-9);

        const auto& cards = view->dataRenderer->renderers;
        ASSERT_EQ(cards.size(), 4u);
        for (std::uint32_t page : {1u, 3u}) {
            map.showScreen(page);
            std::string drawn;
            for (std::size_t j = 0; j < cards.size(); ++j) {
                auto& card = dynamic_cast<BaseItemRenderer&>(*cards[j]);
                // Card j stands j - page pages from the left edge of the current one. At 768 wide
                // on page 1 the cards are at -261, 179, 619 and 1059; the last is past the right
                // edge, hence "1110".
                EXPECT_EQ(card.x(), c.leftEdge + c.page * (double(j) - page)) << "card " << j;
                // Page widths of 440, 825 and 880 give 150, 281 (from 281.25) and 300.
                EXPECT_EQ(card.y(), std::floor(150 * c.page / 440));
                drawn += card.visible() ? '1' : '0';
            }
            EXPECT_EQ(drawn, page == 1 ? c.drawnAtPage1 : c.drawnAtPage3) << "page " << page;
        }
    }
}

class RoomsViewAtDesignSize : public RoomsViewTest {
protected:
    RoomsViewAtDesignSize() : RoomsViewTest({.width = 768, .height = 1024}) {}
};

TEST_F(RoomsViewAtDesignSize, TheNearestCityRowShiftsByTheCarouselsPlace) {
    auto city = std::dynamic_pointer_cast<components::CityLayer2013>(view->city);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(view->getChildIndex(city.get()), 0) << "below everything else";
    EXPECT_FALSE(city->touchable());
    arrive();
    const double travel = city->width() - city->cityOne->width();
    // A row as wide as the layer would have no travel, and the divisions below would mean nothing.
    ASSERT_NE(travel, 0);
    // The values match (440 * page + 768) / (4 * 440 + 768): page 1 gives 1208 / 2528 = 0.4778 and
    // page 0 gives 768 / 2528 = 0.3038. Going from 3 to 0 also covers a move back.
    const std::pair<int, double> expected[] = {{1, 0.4778}, {3, 0.8259}, {0, 0.3038}};
    for (auto [page, value] : expected) {
        SCOPED_TRACE(page);
        map().moveToScreen(page);
        world.frames(GLIDE_FRAMES);
        EXPECT_NEAR(city->cityOne->x() / travel, value, 1e-4);
        // The far row has a different width but must cover the same fraction of its own travel as
        // the near one.
        EXPECT_NEAR(city->cityFour->x() / (city->width() - city->cityFour->width()), value, 1e-4);
    }
}

TEST_F(RoomsViewTest, TheFirstVisitGlidesToTheFirstRoomInHalfASecondWithTappableCards) {
    const double page = map().screenWidth();
    world.show(view);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(card(k).enabled) << "as the glide starts";
    EXPECT_EQ(map().currentScreen(), 1);
    world.frames(16);  // 250 ms
    EXPECT_GT(map().viewPortX(), 0);
    EXPECT_LT(map().viewPortX(), page);
    // 16 frames at 64 a second are 250 ms, so this second run ends exactly at 500 ms, without the
    // spare frame of GLIDE_FRAMES.
    world.frames(16);
    EXPECT_EQ(map().viewPortX(), page) << "at 500 ms";

    // A tap while a fresh list glides opens the room under the finger.
    world.hide(view);
    view = std::make_shared<RoomsView>();
    world.show(view);
    world.frames(8);
    // Makes sure the glide is still under way after 125 ms; otherwise the tap would prove nothing
    // about a moving list.
    ASSERT_LT(map().viewPortX(), page);
    // The cards move left as the view port advances, so a point 40 inside the left edge stays on
    // the card through the two frames of the tap.
    world.tap(card(1).x() + 40, 250);
    EXPECT_EQ(world.takeSwitches(), Lines{"switchToState roomOne"});
}

TEST_F(RoomsViewTest, ALaterVisitStandsAtTheSelectedRoomAndDoesNotMoveWhenAlreadyThere) {
    arrive();
    world.hide(view);
    world.model()->selectedRoom->setValue(room(1));
    world.show(view);
    // Read before any frame runs, then compared after each one, so even a short glide that ended
    // in the same place would show.
    const double at = map().viewPortX();
    for (int f = 0; f < GLIDE_FRAMES; ++f) {
        world.frames();
        EXPECT_EQ(map().viewPortX(), at);
    }

    world.hide(view);
    world.model()->selectedRoom->setValue(room(2));
    arrive();
    // The third entry of the room list is page 2, two page widths along.
    EXPECT_EQ(map().viewPortX(), 2 * map().screenWidth());
}

TEST_F(RoomsViewTest, ATouchDraggedPastTwentyPixelsOpensNoCard) {
    arrive();
    struct Case {
        double drag;
        Lines switches;
    };
    // A drag of exactly 20 still counts as a tap and 21 does not, in either direction.
    const Case cases[] = {{20, {"switchToState roomOne"}}, {21, {}}, {-21, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        const double x = card(1).x() + card(1).width() / 2;
        world.press(x, 250);
        // The finger goes halfway first, so the drag arrives as two moves, 10 and then 20 in the
        // first case.
        world.moveTo(x + c.drag / 2, 250);
        world.moveTo(x + c.drag, 250);
        world.release();
        EXPECT_EQ(world.takeSwitches(), c.switches);
        // The cases share one view, so each waits until the carousel is back on its page before
        // the next measures the card.
        world.frames(2 * GLIDE_FRAMES);
        EXPECT_EQ(map().viewPortX(), map().screenWidth()) << "snapped back to the room";
        EXPECT_TRUE(card(1).enabled);
    }
}

TEST_F(RoomsViewTest, TheHeaderShowsTheGamesTotalAsItChanges) {
    EXPECT_EQ(view->headerValue->text(), "x 00");
    EXPECT_EQ(view->headerLabel->textLocalized(), "Your score");
    // No frame is run between setting a score and reading the text, so the header must follow the
    // change at once. Scores from different rooms add up, 7 + 116 = 123, and totals below 100 are
    // padded to two digits.
    world.model()->roomList()[1]->levelList()[1]->bestScore->setValue(7);
    EXPECT_EQ(view->headerValue->text(), "x 07");
    world.model()->roomList()[2]->levelList()[1]->bestScore->setValue(116);
    EXPECT_EQ(view->headerValue->text(), "x 123");
}

TEST(RoomsView, TheSecondRoomOpensOnArrivalOnceEveryLevelOfTheFirstHasBeenCompleted) {
    struct Case {
        const char* name;
        const char* neverCompleted;  // a level id, or none
        bool opens;
    };
    const Case cases[] = {{"all completed", nullptr, true}, {"the bonus level not", "levelTank", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickerWorld fresh;
        auto rooms = std::make_shared<RoomsView>();
        const auto list = fresh.model()->roomList();
        // The "levelAd" level is left uncompleted in both cases, so the first also shows that it
        // does not hold the second room back.
        for (const auto& level : list[1]->levelList())
            if (level->uid != "levelAd" && (!c.neverCompleted || level->uid != c.neverCompleted))
                level->everCompleted->setValue(true);
        auto& roomTwo = dynamic_cast<RoomItemRenderer&>(*rooms->dataRenderer->renderers.at(2));
        // The levels are already completed here and the view exists, yet the room must stay locked
        // until the view is shown.
        EXPECT_TRUE(list[2]->locked->value()) << "not before the list shows";
        fresh.show(rooms);
        EXPECT_EQ(list[2]->locked->value(), !c.opens);
        EXPECT_EQ(roomTwo.lock->visible(), !c.opens);
        EXPECT_EQ(roomTwo.shade->visible(), !c.opens);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views
