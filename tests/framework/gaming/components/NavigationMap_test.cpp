/*
 * Drives a paged map with queued pointer events and counted frames, and checks three things side
 * by side: the viewport offset, the current page and the text log of page events. The fixture puts
 * the map on a headless stage, fills it with three cards and attaches the event recorder, so a
 * test only has to press, move, release and let frames run. Input and animation advance only while
 * frames run, so a test has to settle a page move before it reads the final position. Tests empty
 * the event log between phases, because the expected lists are compared whole and in order.
 */
#include "framework/gaming/components/NavigationMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/renderers/Card.h"
#include "framework/gaming/components/renderers/DataRenderer.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/events/NavigationMapEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/templates/Template.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using events::NavigationMapEvent;
using platform::display::TouchPhase;
using renderers::DataRenderer;
using renderers::test::Card;
using Lines = std::vector<std::string>;

constexpr double PAGE = 300;

// Records the page events of a map as "changing 0>1", "update 1", ...
class PageEvents {
public:
    // Subscribes one listener per event type. The listeners write into this object through its
    // address, so the recorder has to stay in place for as long as the map can dispatch events.
    explicit PageEvents(NavigationMap& map) {
        const std::pair<const char*, const char*> types[] = {
            {NavigationMapEvent::SCREEN_MOVING, "moving"},
            {NavigationMapEvent::SCREEN_UPDATE, "update"},
            {NavigationMapEvent::SCREEN_CHANGING, "changing"},
            {NavigationMapEvent::SCREEN_CHANGE, "change"}};
        for (const auto& [type, name] : types) {
            const char* word = name;  // clang 14 cannot capture a structured binding
            ids_.push_back(map.addEventListener(type, [this, word](platform::display::Event& e) {
                auto& page = e.as<NavigationMapEvent>();
                // A negative target index means the event has no destination, so moving and update
                // print one number, while changing and change print from>to.
                lines.push_back(std::string(word) + " " + std::to_string(page.fromIndex()) +
                                (page.toIndex() < 0 ? "" : ">" + std::to_string(page.toIndex())));
            }));
        }
    }
    // Returns the log and leaves it empty, so the next comparison sees only what happened since
    // this call. Tests that need just the first or last entry read the public field instead and
    // leave it filled.
    Lines take() { return std::exchange(lines, {}); }
    Lines lines;

private:
    std::vector<platform::display::ListenerId> ids_;
};

// A 768 x 1024 stage (the design size, so design units are pixels) filled by
// a paged map of three 300-pixel pages, each with one 300 x 400 card that
// stands centred on the stage while its page is shown. The cards come from a
// data renderer over a template, as the game's pickers build them.
class NavigationMapTest : public ::testing::Test {
protected:
    NavigationMapTest() {
        Card::resetCards();
        // Stage and design size are set to the same values before anything is laid out, which
        // keeps the scale at 1 and lets the tests compare plain pixel numbers.
        core::GameGlobals::gp_internal::setStageSize({768, 1024});
        core::GameGlobals::gp_internal::setDesignSize({768, 1024});
        static_cast<platform::display::Sprite&>(*runtime.gpu().root()).addChild(view);
        view->setActualSize(768, 1024);
        view->addElement(map, {$width(100)->pct(), $height(100)->pct()});
        map->setScreenWidth(PAGE);
        // 900 pixels of content at 300 per page gives three pages, with page k starting at
        // viewport offset 300 * k.
        map->setMapWidth(3 * PAGE);

        auto row = std::make_shared<templates::Template>(map);
        row->addPlaceHolder({});  // the hit area
        // A 300-pixel card is centred on the 768-pixel stage at (768 - 300) / 2 = 234, and each
        // further card stands one page to the right. Card k is therefore seen at 234 + 300 * k
        // minus the viewport offset.
        for (int k = 0; k < 3; ++k) row->addPlaceHolder({$x(234 + PAGE * k), $y(300)});
        cards = std::make_unique<DataRenderer>(row);
        cards->setItemRendererFunction(DataRenderer::function(
            [](const renderers::Renderers&, std::uint32_t) { return std::make_shared<Card>(); }));
        cards->setDataProvider(std::make_shared<binding::BindableArray>(binding::List{"a", "b", "c"}));
        Card::journal.clear();
    }

    void frames(int count = 1) { runtime.rt().runFrames(count); }
    // Only queues the event at the current finger position; it is delivered when the next frame
    // runs. Several events queued before one frame arrive in that same frame.
    void queue(TouchPhase phase) {
        runtime.gpu().queuePointer({.id = 0, .phase = phase, .x = fingerX, .y = fingerY});
    }
    void press(double x, double y = 500) {
        fingerX = x;
        fingerY = y;
        queue(TouchPhase::Began);
        frames();
    }
    // One move per frame, each by (dx, dy).
    void moveBy(double dx, int steps = 1, double dy = 0) {
        for (int i = 0; i < steps; ++i) {
            fingerX += dx;
            fingerY += dy;
            queue(TouchPhase::Moved);
            frames();
        }
    }
    void release() {
        queue(TouchPhase::Ended);
        frames();
    }
    // Past the end of an 800 ms page move started in the last frame.
    void settle() { frames(52); }
    // Both the index and the type are checked: a missing card or another renderer type throws
    // instead of giving a bad reference.
    Card& card(int k) { return dynamic_cast<Card&>(*cards->renderers.at(k)); }

    // Declared first, so the runtime exists before the display objects below are built and
    // outlives the fixture's own pointers to them.
    test::GamingRuntime runtime{{.withGpu = true, .gpuWidth = 768, .gpuHeight = 1024}};
    std::shared_ptr<Sprite> view = std::make_shared<Sprite>();
    std::shared_ptr<NavigationMap> map = std::make_shared<NavigationMap>();
    std::unique_ptr<DataRenderer> cards;
    // Has to follow the map in declaration order, because its initializer dereferences the map
    // pointer.
    PageEvents events{*map};
    double fingerX = 0, fingerY = 0;
};

TEST_F(NavigationMapTest, TheContentFollowsTheFingerInTheSameFrameOnceItPassesTheSensitivity) {
    press(500);
    moveBy(-5);
    EXPECT_EQ(map->viewPortX(), 0) << "5 px is within the sensitivity";
    EXPECT_TRUE(events.take().empty());

    // The content moves by 0.7 of the finger's travel: 20 px give 14. The earlier 5 px are lost
    // for good, otherwise the offset here would be 17.5.
    moveBy(-20);  // 25 px from the start: this step's 20 px count, the first 5 never do
    EXPECT_EQ(map->viewPortX(), 14);
    EXPECT_EQ(card(0).x(), 220);
    EXPECT_EQ(events.take(), (Lines{"moving 0", "update 0"}));
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        moveBy(-20);
        // Four counted steps end at 56, and card 1 stands at 534 - 56 = 478, so the offset
        // accumulates without rounding drift.
        EXPECT_EQ(map->viewPortX(), 14 * k);
        EXPECT_EQ(card(1).x(), 534 - 14 * k);
        EXPECT_EQ(events.take(), (Lines{"moving 0", "update 0"})) << "at every step, not once per drag";
    }
    // The last movement is the raw finger step of 20 px, not the 14 px that the content travelled.
    EXPECT_EQ(map->lastMovement().x, -20);
    EXPECT_EQ(map->lastMovement().y, 0);
}

TEST_F(NavigationMapTest, ADragSettlesOnTheNextPageOnlyPastAThirdOfAPage) {
    struct Case {
        const char* name;
        int fromPage;
        double step;
        int steps;
        double viewport;
        int page;
    };
    // The offsets follow from the 0.7 factor: seven steps give 7 * 14 = 98 and eight give 112, on
    // either side of a third of a page, which is 100. Backward from 300 the same steps end at 202
    // and 188, on either side of 200.
    const Case cases[] = {
        {"forward 98 px: back to its page", 0, -20, 7, 98, 0},
        {"forward 112 px: on to the next page", 0, -20, 8, 112, 1},
        {"backward to 202, less than a third: stays", 1, 20, 7, 202, 1},
        {"backward to 188, more than a third: the previous page", 1, 20, 8, 188, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->showScreen(c.fromPage);
        events.take();
        press(600);
        moveBy(c.step, c.steps);
        ASSERT_EQ(map->viewPortX(), c.viewport);
        events.take();

        // The longest drag is 160 px over at least eight frames, or 125 ms, which is at most 1.28
        // px per ms. The flick test shows that even 1.536 px per ms adds no page, so the position
        // alone decides here.
        release();  // slow enough for no flick
        const std::string move = std::to_string(c.fromPage) + ">" + std::to_string(c.page);
        ASSERT_FALSE(events.lines.empty());
        EXPECT_EQ(events.lines.front(), "changing " + move);
        EXPECT_EQ(map->currentScreen(), c.page) << "at once";
        settle();
        EXPECT_EQ(events.lines.back(), "change " + move);
        EXPECT_EQ(map->viewPortX(), PAGE * c.page);
        EXPECT_EQ(card(c.page).x(), 234) << "the page's card stands centred";
    }
}

TEST_F(NavigationMapTest, TheThirdsAreStrictAndNothingSettlesBeforeTheFirstPage) {
    struct Case {
        const char* name;
        int fromPage;
        double viewport;
        int page;
    };
    // The two directions treat the boundary differently: an offset of exactly 100 returns to page
    // 0, and an offset of exactly 200 also goes to page 0. Only an offset beyond the boundary, 101
    // or 201, ends on page 1.
    const Case cases[] = {
        {"forward exactly a third: back to its page", 0, 100, 0},
        {"forward just past a third: the next page", 0, 101, 1},
        {"backward exactly a third: the previous page", 1, 200, 0},
        {"backward just short of a third: stays", 1, 201, 1},
        {"dragged before the first page", 0, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->showScreen(c.fromPage);
        press(600);
        frames(20);
        // Sets the offset directly while the finger is held, because drag steps of 14 px cannot
        // land on exactly 100 or 200.
        map->setViewPortX(c.viewport);
        events.take();
        release();
        ASSERT_FALSE(events.lines.empty());
        EXPECT_EQ(events.lines.front(),
                  "changing " + std::to_string(c.fromPage) + ">" + std::to_string(c.page));
        settle();
    }
}

TEST_F(NavigationMapTest, AFlickAddsAPageForEachWholeUnitOfItsSpeed) {
    // A given count replaces the three pages derived from the width. Without it the case that
    // starts on page 4 would be clamped to page 2.
    map->setNumScreens(10);
    struct Case {
        const char* name;
        int fromPage;
        double travel;   // stage pixels, negative to the left
        int heldFrames;  // 6 frames: 93.75 ms
        int page;
    };
    // The speeds are 384 / 93.75 = 4.096 px per ms for two pages, 384 / 250 = 1.536 for none and 3
    // / 1 = 3 for one. Travel to the left adds pages and travel to the right subtracts them.
    const Case cases[] = {
        {"half the stage to the left in about 94 ms: two pages on", 0, -384, 6, 2},
        {"the same travel in 250 ms: none", 0, -384, 16, 0},
        {"half the stage to the right in about 94 ms: two pages back", 4, 384, 6, 2},
        {"released in the millisecond of its press: held 1 ms", 0, -3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->showScreen(c.fromPage);
        events.take();
        fingerX = 600;
        fingerY = 500;
        queue(TouchPhase::Began);
        // With no held frames the press and the release are delivered in one frame, so no time
        // passes between them. Counting that as 1 ms keeps the speed finite.
        if (c.heldFrames > 0) frames(c.heldFrames);
        fingerX += c.travel;  // the whole travel in the release itself: the content never moved
        release();
        ASSERT_FALSE(events.lines.empty());
        EXPECT_EQ(events.lines.front(),
                  "changing " + std::to_string(c.fromPage) + ">" + std::to_string(c.page));
        settle();
        EXPECT_EQ(map->viewPortX(), PAGE * c.page);
    }
}

TEST_F(NavigationMapTest, APageMoveAnimatesTheViewportAndReportsEveryStep) {
    map->moveToScreen(1);
    EXPECT_EQ(events.take(), (Lines{"changing 0>1"}));
    // The current page is already the target when the move starts, which is why the updates during
    // the animation carry index 1.
    EXPECT_EQ(map->currentScreen(), 1);

    double previous = 0;
    // After 51 frames the 800 ms animation is still short of its end, so each frame may report
    // only an update and the offset must not run backwards.
    for (int f = 0; f < 51; ++f) {  // 796.875 ms
        frames();
        EXPECT_EQ(events.take(), (Lines{"update 1"})) << "frame " << f;
        EXPECT_GE(map->viewPortX(), previous);
        previous = map->viewPortX();
    }
    EXPECT_GT(map->viewPortX(), 0);
    EXPECT_LT(map->viewPortX(), PAGE);
    frames();
    // The 52nd frame crosses 800 ms: the final update comes first and the change event follows it,
    // once.
    EXPECT_EQ(events.take(), (Lines{"update 1", "change 0>1"}));
    EXPECT_EQ(map->viewPortX(), PAGE);
    EXPECT_EQ(card(1).x(), 234);
    frames(5);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(NavigationMapTest, MoveToScreenClampsItsIndexToThePages) {
    struct Case {
        const char* name;
        int fromPage;
        int index;
        int page;
    };
    const Case cases[] = {
        {"below the first page", 1, -1, 0},
        {"past the last page", 0, 7, 2},
        {"far past it", 0, std::numeric_limits<std::int32_t>::max(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->showScreen(c.fromPage);
        events.take();
        map->moveToScreen(c.index);
        EXPECT_EQ(events.take(),
                  (Lines{"changing " + std::to_string(c.fromPage) + ">" + std::to_string(c.page)}));
        EXPECT_EQ(map->currentScreen(), c.page);
        settle();
        EXPECT_EQ(map->viewPortX(), PAGE * c.page);
    }

    // The last case left the map on page 2. With no content the page count is 0, yet the move is
    // still made and its target is clamped to 0 rather than to -1.
    map->setMapWidth(0);  // no pages at all
    EXPECT_EQ(map->numScreens(), 0u);
    events.take();
    map->moveToScreen(2);
    EXPECT_EQ(events.take(), (Lines{"changing 2>0"}));
    settle();
    EXPECT_EQ(map->viewPortX(), 0);
}

TEST_F(NavigationMapTest, AMoveToTheCurrentPageTakesTimeInProportionToItsDistance) {
    map->showScreen(1);
    map->setViewPortX(350);
    map->moveToScreen(1);
    // The offset is 50 px away from page 1 at 300, so the time is 2 * 800 * 50 / 300, about 267
    // ms. At half a page the formula reaches the full 800 ms.
    EXPECT_DOUBLE_EQ(map->animation()->duration(), 2 * 800 * 50 / PAGE);
    map->moveToScreen(2);
    EXPECT_DOUBLE_EQ(map->animation()->duration(), 800) << "another page: the full duration";

    map->showScreen(1);
    events.take();
    map->moveToScreen(1);  // already there: no time at all
    EXPECT_DOUBLE_EQ(map->animation()->duration(), 0);
    EXPECT_EQ(events.take(), (Lines{"changing 1>1"}));
    // A zero duration does not finish inside moveToScreen; the update and the change event wait
    // for the next frame.
    frames();
    EXPECT_EQ(events.take(), (Lines{"update 1", "change 1>1"})) << "at the next step";
}

TEST_F(NavigationMapTest, ATapReachesTheCardUnderItWhileTheMapSettlesInPlace) {
    map->showScreen(1);
    events.take();
    // On page 1 the second card covers x 234 to 534 and y 300 to 700, so a touch at (400, 500)
    // lands on it.
    press(400);  // on card2, the card of page 1
    release();
    EXPECT_EQ(Card::journal, (Lines{"tap card2"}));
    // The release starts a zero-length move before the frame's animation step, so all three events
    // fit into that one frame.
    EXPECT_EQ(events.take(), (Lines{"changing 1>1", "update 1", "change 1>1"}));
    EXPECT_EQ(map->viewPortX(), PAGE);

    press(400, 900);  // below the cards: the map's own hit area
    release();
    EXPECT_EQ(Card::journal.size(), 1u);
    EXPECT_EQ(events.take(), (Lines{"changing 1>1", "update 1", "change 1>1"}));
}

TEST_F(NavigationMapTest, ATouchDuringAPageMoveStopsItWhereItStands) {
    map->moveToScreen(2);
    frames(10);
    // Read before the press, so the later comparison also proves that the frame delivering the
    // touch did not advance the move any further.
    const double stoppedAt = map->viewPortX();
    ASSERT_GT(stoppedAt, 0);
    ASSERT_LT(stoppedAt, 2 * PAGE);
    press(600);
    events.take();
    frames(60);
    EXPECT_EQ(map->viewPortX(), stoppedAt);
    EXPECT_TRUE(events.take().empty()) << "the stopped move never reports its end";

    release();  // unmoved: the page under the viewport's start edge
    const int page = static_cast<int>(std::floor(stoppedAt / PAGE));
    settle();
    const Lines seen = events.take();
    ASSERT_FALSE(seen.empty());
    // The event names page 2 as its origin, although the viewport never got there, because the
    // interrupted move had already made it the current page.
    EXPECT_EQ(seen.front(), "changing 2>" + std::to_string(page));
    EXPECT_EQ(seen.back(), "change 2>" + std::to_string(page));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "change 0>2"), 0);
}

TEST_F(NavigationMapTest, ShowScreenJumpsAtOnceClampedLikeAMove) {
    map->moveToScreen(2);
    frames(3);
    events.take();
    map->showScreen(1);
    EXPECT_EQ(map->viewPortX(), PAGE);
    EXPECT_EQ(card(1).x(), 234);
    // A jump reports a single change event, with no changing and no update. Its origin is 2, the
    // target of the interrupted move.
    EXPECT_EQ(events.take(), (Lines{"change 2>1"}));
    EXPECT_EQ(map->currentScreen(), 1);
    frames(60);
    EXPECT_TRUE(events.take().empty()) << "the move it replaced is stopped";

    map->showScreen(9);
    EXPECT_EQ(events.take(), (Lines{"change 1>2"}));
    EXPECT_EQ(map->viewPortX(), 2 * PAGE);
}

TEST_F(NavigationMapTest, ThePageCountComesFromTheContentUnlessItIsGiven) {
    struct Case {
        const char* name;
        double mapWidth, screenWidth;
        std::uint32_t count, expected;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // A count of 0 means that the pages are derived by rounding up: 1000 / 400 = 2.5 gives 3, 100
    // / 400 gives 1 and 900 / 768 gives 2. NaN stands for a page width that was not given, while 0
    // is a given width that yields no pages.
    const Case cases[] = {
        {"1000 px of 400-px pages", 1000, 400, 0, 3},
        {"content narrower than a page", 100, 400, 0, 1},
        {"a given count wins", 1000, 400, 5, 5},
        {"no page size given: the map's 768-px width", 900, NaN, 0, 2},
        {"a page size of 0: no pages", 900, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->setMapWidth(c.mapWidth);
        map->setScreenWidth(c.screenWidth);
        map->setNumScreens(c.count);
        EXPECT_EQ(map->numScreens(), c.expected);
    }
}

TEST_F(NavigationMapTest, WithoutAPageSizeNothingPagesButTheContentStillDrags) {
    map->setScreenWidth(0);
    press(600);
    moveBy(-20, 3);
    release();
    // The list ends with the third drag step: the release adds no changing event, and the content
    // stays at 3 * 14 = 42.
    EXPECT_EQ(events.take(), (Lines{"moving 0", "update 0", "moving 0", "update 0", "moving 0", "update 0"}));
    map->moveToScreen(1);
    map->showScreen(1);
    settle();
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(map->currentScreen(), 0);
    EXPECT_EQ(map->viewPortX(), 42);
}

TEST_F(NavigationMapTest, AVerticalMapPagesByTheVerticalMovement) {
    auto column = std::make_shared<NavigationMap>(consts::Direction::VERTICAL);
    // Added after the horizontal map and just as large, so the new map lies on top and receives
    // the touches.
    view->addElement(column, {$width(100)->pct(), $height(100)->pct()});
    column->setScreenHeight(PAGE);
    column->setMapHeight(3 * PAGE);
    PageEvents seen(*column);
    press(400, 800);
    // The finger drifts 30 px sideways per step, more than the 20 px upwards, yet only the
    // vertical part counts: 8 * 14 = 112, past a third of a page.
    moveBy(-30, 8, -20);
    EXPECT_EQ(column->viewPortY(), 112);
    EXPECT_EQ(column->viewPortX(), 0);
    release();
    settle();
    EXPECT_EQ(seen.lines.back(), "change 0>1");
    EXPECT_EQ(column->viewPortY(), PAGE);
}

TEST_F(NavigationMapTest, APageMoveUnderWayWhenTheMapLeavesTheStageLandsOnItsPageAtOnce) {
    map->moveToScreen(1);
    frames(10);
    events.take();
    auto& root = static_cast<platform::display::Sprite&>(*runtime.gpu().root());
    root.removeChild(view.get());  // its screen is hidden by a transition
    // Checked without running a frame: leaving the stage finishes the move synchronously, with one
    // change event and no further update.
    EXPECT_EQ(map->viewPortX(), PAGE);
    EXPECT_EQ(events.take(), (Lines{"change 0>1"}));
    frames(60);
    root.addChild(view);
    frames();
    EXPECT_EQ(map->viewPortX(), PAGE);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(NavigationMapTest, AMapDroppedDuringAPageMoveEndsItQuietly) {
    map->moveToScreen(2);
    frames(3);
    view->removeElement(map);
    // The renderer was built over a template made from the map, so it is released before the
    // fixture's own pointer. The frames that follow would reach a still running animation if
    // removal had not ended it.
    cards.reset();
    map.reset();
    frames(60);  // nothing runs against the gone map
    SUCCEED();
}

}  // namespace
}  // namespace corvath::gaming::components
