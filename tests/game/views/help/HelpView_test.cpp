/*
 * Tests a hint from its pending delay, through its bubble, to its release, together with what it
 * holds meanwhile. A pending hint blocks the touches of the game items but lets the game clock
 * run; a shown one also stops the clock until a touch or a release ends it. Showing a hint clears
 * the model's showHelp flag for its kind, so further hints of that kind are refused or withdrawn.
 * Most checks come in pairs, a few frames before and after a time limit, and the last test
 * compares a rendered picture.
 */
#include "game/views/help/HelpView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HintWorld.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/model/Part.h"
#include "game/views/components/CityLayer.h"
#include "game/views/help/HelpFocus.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views::help {
namespace {

using namespace gaming::layouts;
using State = HelpView::State;
using test::HintWorld;

// GoogleTest makes a new fixture for each TEST_F, so each test starts with its own HintWorld and
// its own showHelp flags.
class HelpViewTest : public ::testing::Test {
protected:
    GameView& view() { return h.view(); }
    // Runs the clock to the first frame at or after `ms` from now, and then
    // some frames more.
    void advance(double ms, int frames = 0) { h.w.advance(ms + frames * h.frame()); }

    HintWorld h{{.width = 384, .height = 512}};
};

TEST_F(HelpViewTest, TheFirstPaperBoxHoldsThePlayAndASecondOneOfTheSameKindThenWithdraws) {
    h.play();
    auto first = HelpView::show(view(), HelpView::PAPER_BOX, h.box());
    EXPECT_EQ(first->state(), State::Pending);
    EXPECT_FALSE(view().gameContainer->touchable()) << "a pending hint takes the items' touches";
    EXPECT_TRUE(h.showing(first->focus));
    advance(500);
    auto second = HelpView::show(view(), HelpView::PAPER_BOX, h.box());

    // With the 500 ms before the second hint this comes to two frames short of the first hint's
    // 1.5 s.
    advance(1000, -2);
    EXPECT_EQ(first->state(), State::Pending);
    EXPECT_TRUE(h.w.clockRuns());
    advance(0, 2);
    EXPECT_EQ(first->state(), State::Shown) << "after 1.5 s of game time";
    EXPECT_FALSE(h.w.clockRuns());
    EXPECT_EQ(h.bubbles(), std::vector<HelpView*>{first.get()});
    EXPECT_TRUE(h.showing(first->hand));
    // The flag is cleared when the bubble appears, not when show() is called. That is why the
    // second hint could still be created at 0.5 s.
    EXPECT_FALSE(h.w.model().showHelp[HelpView::PAPER_BOX]);
    EXPECT_EQ(second->state(), State::Pending);

    // Longer than the half second in which a bubble ignores touches, so the tap that follows
    // dismisses it.
    advance(600);
    h.w.tap(100, 300);
    EXPECT_EQ(first->state(), State::Released);
    EXPECT_TRUE(h.bubbles().empty());
    EXPECT_FALSE(h.showing(first->hand));
    EXPECT_FALSE(h.showing(first->focus));
    EXPECT_FALSE(first->focus->canvas()->hasStorage()) << "the overlay's surface is given back";
    EXPECT_TRUE(h.w.clockRuns());
    EXPECT_FALSE(view().gameContainer->touchable()) << "the second hint is still pending";

    // Its delay ran from 0.5 s to 1.5 s before the bubble: 0.5 s are left.
    advance(500, 1);
    // The second hint goes from Pending to Released without a bubble, because the first one has
    // cleared the flag of their kind. It must then free the touches itself, as nothing else is
    // left to do so.
    EXPECT_EQ(second->state(), State::Released);
    EXPECT_TRUE(h.bubbles().empty());
    EXPECT_FALSE(h.showing(second->focus));
    EXPECT_FALSE(second->focus->canvas()->hasStorage());
    EXPECT_EQ(view().helpContainer->numChildren(), 0);
    EXPECT_TRUE(view().gameContainer->touchable());
    EXPECT_TRUE(h.w.clockRuns());
    EXPECT_EQ(HelpView::show(view(), HelpView::PAPER_BOX, h.box()), nullptr) << "shown once";
}

TEST_F(HelpViewTest, ATouchDismissesTheBubbleOnlyFromHalfASecondOfWallClockOnAlsoOnThePauseButton) {
    h.play();
    auto& pause = *h.w.model().pause;
    auto hint = HelpView::show(view(), HelpView::TIME_PLUS, h.box());
    advance(500, 1);
    ASSERT_EQ(hint->state(), State::Shown);

    // The game clock stands while the bubble is up, so the half second before a touch counts has
    // to be measured on another clock. 400 ms is too early, and the 200 ms added below bring it to
    // 600 ms.
    advance(400);
    h.w.tap(100, 300);
    EXPECT_EQ(hint->state(), State::Shown) << "0.4 s after the bubble";
    EXPECT_FALSE(hint->armed());

    advance(200);
    EXPECT_TRUE(hint->armed());
    // A pause that begins and ends under a shown bubble must not restart the game clock, because
    // the bubble still holds it.
    pause.setValue(true);
    pause.setValue(false);
    EXPECT_FALSE(h.w.clockRuns()) << "the end of a pause leaves a shown bubble holding the clock";

    // Finds the first Button among the view's children, which the tap below shows to be the pause
    // button.
    auto button = [&] {
        for (int i = 0; i < view().numChildren(); ++i)
            if (auto b = std::dynamic_pointer_cast<gaming::components::Button>(view().getChildAt(i)))
                return b;
        return std::shared_ptr<gaming::components::Button>();
    }();
    ASSERT_NE(button, nullptr);
    const auto box = button->getBounds(nullptr);
    // One touch must do both things: dismiss the bubble and reach the button, which asks for the
    // pause state.
    h.w.tap(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(hint->state(), State::Released);
    EXPECT_EQ(h.w.requests, std::vector<std::string>{"switchToState pause"});
    pause.setValue(true);  // the pause pop-up opens
    EXPECT_FALSE(h.w.clockRuns());
    pause.setValue(false);  // and is continued
    EXPECT_TRUE(h.w.clockRuns());
    EXPECT_TRUE(view().gameContainer->touchable());
}

TEST_F(HelpViewTest, TheDelayCountsGameTimeStandingWhilePausedAndStretchedBySlowMotion) {
    h.play();
    auto& pause = *h.w.model().pause;
    auto paused = HelpView::show(view(), HelpView::WOOD_BOX, h.box());
    // Uses up 1000 of the 1500 ms. The 5000 ms under pause don't count, so 500 ms are left when
    // the pause ends.
    advance(1000);
    pause.setValue(true);
    advance(5000);
    EXPECT_EQ(paused->state(), State::Pending);
    EXPECT_TRUE(h.showing(paused->focus));
    pause.setValue(false);
    EXPECT_TRUE(h.w.clockRuns()) << "a pending hint does not hold the clock";
    advance(500, -2);
    EXPECT_EQ(paused->state(), State::Pending);
    advance(0, 2);
    EXPECT_EQ(paused->state(), State::Shown) << "when the rest of its delay has passed";
    // Releases the bubble so that it no longer holds the game clock, on which the next hint's
    // delay has to run.
    paused->release();

    // At 0.4 a real second gives 0.4 s of game time, so 1500 ms of delay take 1500 / 0.4 = 3750
    // ms.
    view().juggler->speedFactor = 0.4;
    auto slow = HelpView::show(view(), HelpView::METAL_BOX, h.box());
    advance(3750, -2);
    EXPECT_EQ(slow->state(), State::Pending);
    advance(0, 3);
    EXPECT_EQ(slow->state(), State::Shown) << "1.5 s of game time at 0.4 is 3.75 s";
}

TEST_F(HelpViewTest, EachHintWaitsItsDelayAndShowsItsOwnText) {
    h.play();
    struct Case {
        int index;
        double delaySec;
    };
    // One entry for each index from 0 to 13, so that HelpView::COUNT, which is 14, is the first
    // index without a hint.
    const std::vector<Case> cases = {{0, 1.5},  {1, 0.5},  {2, 1.5},  {3, 1.5}, {4, 0.5},
                                     {5, 1.5},  {6, 1.5},  {7, 1.5},  {8, 1.5}, {9, 0.5},
                                     {10, 0.5}, {11, 0.5}, {12, 0.5}, {13, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hint " + std::to_string(c.index));
        auto hint = HelpView::show(view(), c.index, h.box());
        ASSERT_NE(hint, nullptr);
        // text() keeps the key, such as ${help0} for index 0, and textLocalized() gives the text
        // it stands for.
        EXPECT_EQ(hint->helpLabel->text(), "${help" + std::to_string(c.index) + "}");
        advance(c.delaySec * 1000, -2);
        EXPECT_EQ(hint->state(), State::Pending);
        advance(0, 3);
        EXPECT_EQ(hint->state(), State::Shown);
        if (c.index == HelpView::METAL_BOX) {
            EXPECT_EQ(hint->helpLabel->textLocalized(), "Tap five times on steal box to open it");
        }
        // Without this release the shown bubble would keep the game clock stopped, and the next
        // hint's delay would never pass.
        hint->release();
        EXPECT_EQ(HelpView::show(view(), c.index, h.box()), nullptr);
    }
    support::LogCapture log;
    // An index past the end gives a null pointer and a log entry instead of a hint.
    EXPECT_EQ(HelpView::show(view(), HelpView::COUNT, h.box()), nullptr);
    EXPECT_TRUE(log.contains("there is no hint 14")) << log.text();
}

TEST_F(HelpViewTest, TheFreezeHintPointsAtTheMiddleItemOfTheLayer) {
    h.play();
    EXPECT_EQ(HelpView::freezeTarget(view()), nullptr) << "an empty layer";
    std::vector<std::shared_ptr<game::test::FixtureBox>> boxes;
    // Five boxes lie in the layer at 0 to 4, so the middle one is at index 2. It is checked both
    // by its place in the layer and by the order of creation.
    for (int i = 0; i < 5; ++i) boxes.push_back(h.box());
    auto hint = HelpView::show(view(), HelpView::FREEZE, HelpView::freezeTarget(view()));
    EXPECT_EQ(hint->focus->target(), view().gameContainer->getChildAt(2));
    EXPECT_EQ(hint->focus->target(), boxes[2]);
}

TEST_F(HelpViewTest, ShownHintsFlagsReachTheStoreAtTheNextSaveAndStayClearedAfterARestart) {
    h.play();
    HelpView::show(view(), HelpView::TNT_BOX, h.box());
    // One frame past the 1.5 s delay, so the bubble has appeared and the flag in the model is
    // cleared before the save.
    advance(1500, 1);
    auto* manager = gaming::core::GameGlobals::systemManager();
    ASSERT_TRUE(manager->saveModel(h.w.model()));
    auto& stored = platform::runtime::KeyValueStore::open("brambletap2013")->data();
    // The key ends in the hint's index, which is 5 for TNT_BOX. Key 6 belongs to a hint that
    // wasn't shown and must be stored as true.
    EXPECT_EQ(stored["showHelp5"], false);
    EXPECT_EQ(stored["showHelp6"], true);

    platform::runtime::KeyValueStore::resetForTests();  // a new process reads the file
    // All flags are set to true before loading, so a false one afterwards can only have come from
    // the store.
    h.w.model().showHelp.assign(HelpView::COUNT, true);
    manager->loadModel(h.w.model());
    EXPECT_FALSE(h.w.model().showHelp[HelpView::TNT_BOX]);
    EXPECT_EQ(HelpView::show(view(), HelpView::TNT_BOX, h.box()), nullptr);
    EXPECT_NE(HelpView::show(view(), HelpView::ENERGY_BOX, h.box()), nullptr);
}

TEST_F(HelpViewTest, HintsEndingTogetherShowTogetherAndOneTouchDismissesThemAll) {
    h.play();
    auto fading = h.box();
    auto paper = HelpView::show(view(), HelpView::PAPER_BOX, fading);
    auto fade = HelpView::show(view(), HelpView::FADE_BOX, fading);
    // All three hints have the same delay and end in one advance. The earlier FADE_BOX hint shows
    // and clears the flag, and this one then finds it cleared and withdraws.
    auto again = HelpView::show(view(), HelpView::FADE_BOX, fading);  // the same kind in the same advance
    advance(1500, 1);
    EXPECT_EQ(h.bubbles(), (std::vector<HelpView*>{paper.get(), fade.get()}));
    EXPECT_EQ(again->state(), State::Released) << "its flag was cleared in the same advance";
    // Each hint's hold has to count by itself: the withdrawn hint gives up its own, and the layer
    // stays closed for the two that are shown.
    EXPECT_FALSE(view().gameContainer->touchable()) << "the withdrawal keeps the others' hold";
    EXPECT_FALSE(h.w.clockRuns());

    advance(600);
    h.w.tap(100, 300);
    EXPECT_TRUE(h.bubbles().empty());
    EXPECT_EQ(view().helpContainer->numChildren(), 0);
    EXPECT_TRUE(h.w.clockRuns());
    EXPECT_TRUE(view().gameContainer->touchable());
}

TEST_F(HelpViewTest, AHintClearedByACompletionWhileArmingNeverListensNorRestartsTheClock) {
    auto level = h.play(60, 1);
    auto gift = std::static_pointer_cast<game::test::FixtureGift>(view().factory->getGiftPart());
    gift->part = level->parts[0];
    gift->drop(192, 300, 0);
    // The last argument replaces the usual delay with 125 ms, so that the bubble appears while the
    // gift is still in flight.
    auto hint = HelpView::show(view(), HelpView::GIFT_PART, gift, 0.125);
    gift->pick();  // the last part: its flight lands in 300 ms, on the main juggler
    advance(125, 1);
    ASSERT_EQ(hint->state(), State::Shown);
    // 325 ms and a frame after the pick the 300 ms flight has landed, although the bubble stopped
    // the game clock, since the flight runs on the main juggler. The bubble is then only about 200
    // ms old, less than the half second it needs to arm.
    advance(200);
    EXPECT_EQ(view().playState(), GameView::PlayState::Completed);
    EXPECT_EQ(hint->state(), State::Released) << "the completion clears the hint";
    EXPECT_FALSE(h.w.clockRuns());

    // Takes the time past the point where the hint would have armed. If the timeout still took
    // effect, the tap below could restart the clock of a completed play.
    advance(500);
    EXPECT_FALSE(hint->armed()) << "the arming timeout came after the release";
    h.w.tap(100, 300);
    // A second release must change nothing, above all not start the clock again.
    hint->release();
    EXPECT_FALSE(h.w.clockRuns());
}

TEST_F(HelpViewTest, AHintStillPendingWhenThePlayEndsIsWithdrawnAndTheNextPlayStartsClear) {
    h.play(1);  // the countdown fails the play after 1 s, before the 1.5 s delay
    auto hint = HelpView::show(view(), HelpView::PAPER_BOX, h.box());
    advance(1000, 2);
    ASSERT_EQ(view().playState(), GameView::PlayState::Failed);
    h.w.endPlay();
    EXPECT_EQ(hint->state(), State::Released) << "the screen's removal clears the play";
    EXPECT_FALSE(h.showing(hint->focus)) << "no shade left over";
    // Only a shown bubble uses up the hint, so one withdrawn while pending leaves its flag set for
    // a later play.
    EXPECT_TRUE(h.w.model().showHelp[HelpView::PAPER_BOX]) << "never shown, so still to come";

    h.play();
    // Longer than the 1.5 s delay, so a hint left over from the first play would have shown itself
    // by now.
    advance(2000);
    EXPECT_EQ(view().helpContainer->numChildren(), 0);
    EXPECT_TRUE(view().gameContainer->touchable());
    EXPECT_TRUE(h.w.clockRuns());
}

TEST_F(HelpViewTest, AHintWithoutATargetShowsNeitherSpotlightNorHand) {
    h.play();
    struct Case {
        const char* name;
        bool gone;  // a target that has gone by the bubble, else none at all
    };
    for (const Case& c : {Case{"none", false}, Case{"gone", true}}) {
        SCOPED_TRACE(c.name);
        auto target = c.gone ? std::make_shared<gaming::components::Quad>() : nullptr;
        // The two cases use different kinds, because the first case clears its kind's flag and
        // show() would then return null. Both kinds wait 0.5 s.
        auto hint = HelpView::show(view(), c.gone ? HelpView::TIME_MINUS : HelpView::SLOW_TIME, target);
        // Drops the test's own reference, so that the quad can go away between show() and the
        // bubble.
        target = nullptr;
        advance(500, 1);
        ASSERT_EQ(hint->state(), State::Shown);
        EXPECT_FALSE(h.showing(hint->hand));
        EXPECT_FALSE(hint->focus->spotlight().has_value());
        const auto& pixels = hint->focus->pixels();
        // After 500 ms the fade is complete. Each pixel must be black with alpha 179, which is 0.7
        // * 255 rounded, so no part of the overlay is cut out.
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == 179u << 24; }))
            << "the shade alone";
        hint->release();
    }
}

TEST(HelpViewScreenshot, TheFirstPaperBoxHintLooksAsCommitted) {
    HintWorld h({.width = 384, .height = 512});
    h.play();
    auto& view = h.view();
    // The city layer's background and its four rows are made visible here so that they appear in
    // the picture behind the shade.
    for (int i = 0; i < view.numChildren(); ++i)
        if (auto city = std::dynamic_pointer_cast<components::CityLayer>(view.getChildAt(i))) {
            city->background->setVisible(true);
            for (const auto& row : {city->cityOne, city->cityTwo, city->cityThree, city->cityFour})
                row->setVisible(true);
        }
    auto box = h.box();
    // A stand-in for the box's picture, so that the spotlight has something to show.
    box->addElement(std::make_shared<gaming::components::Quad>(0xD23C3C),
                    {$width(80)->rcpx(), $height(80)->rcpx(), $hCenter(0), $vCenter(0)});
    HelpView::show(view, HelpView::PAPER_BOX, box);
    // One frame after the delay has passed, when the bubble is up. The frame is drawn explicitly
    // before the pixels are read, so the picture shows this state.
    h.w.advance(1500 + h.frame());
    h.w.f.rt.display().renderNow();
    auto shot = h.w.f.rt.display().readPixels({0, 0, 384, 512});
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(support::matchesReference(*shot, "help_view_paper_box.png"));
}

}  // namespace
}  // namespace corvath::games::brambletap::views::help
