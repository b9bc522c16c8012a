/*
 * Checks the score screen by arriving at it with a made-up play result and reading the view,
 * model, store, sounds and screen requests at chosen moments of a virtual clock. A test adds
 * levels to a room, sets their best scores and unlock conditions, and only then arrives, because
 * the total, the unlocks and the save are worked out on arrival, while the count and the stamps
 * play out over time. Table tests build a new ScoreWorld for each case, so bests and sound counts
 * do not carry over. Tests about leaving and returning keep one world on purpose, to show what the
 * reused view retains.
 */
#include "game/views/GameScoreView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScoreWorld.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/components/CityLayer.h"
#include "game/views/twoDigits.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views {
namespace {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using model::Level;
using test::PlayResult;
using test::ScoreWorld;

// A stamp's rules as (x, y) in acpx and (w, h) in rcpx.
struct Rules {
    double x, y, w, h;
};
// Reads the layout rules rather than the drawn size, so the numbers do not depend on the screen's
// scale. The stamp must have all four rules, as each is dereferenced.
Rules rulesOf(const gaming::components::Image& stamp) {
    return {stamp.getLayout($x)->value(), stamp.getLayout($y)->value(), stamp.getLayout($width)->value(),
            stamp.getLayout($height)->value()};
}
void expectRules(const gaming::components::Image& stamp, Rules expected) {
    const Rules r = rulesOf(stamp);
    EXPECT_NEAR(r.x, expected.x, 1e-6);
    EXPECT_NEAR(r.y, expected.y, 1e-6);
    EXPECT_NEAR(r.w, expected.w, 1e-6);
    EXPECT_NEAR(r.h, expected.h, 1e-6);
}

constexpr Rules kBestAtRest{GameScoreView::BEST_SCORE_X, GameScoreView::BEST_SCORE_Y,
                            GameScoreView::STAMP_WIDTH, GameScoreView::STAMP_HEIGHT};
// The bonus stamp rests 40 to the right of the best score stamp and 100 below it, at the same
// size.
constexpr Rules kBonusAtRest{GameScoreView::BEST_SCORE_X + 40, GameScoreView::BEST_SCORE_Y + 100,
                             GameScoreView::STAMP_WIDTH, GameScoreView::STAMP_HEIGHT};
// The start lies 80 to the right of the resting place and 80 above it, at double size. For the
// bonus stamp that is BEST_SCORE_X + 120 and BEST_SCORE_Y + 20.
Rules flyInStart(Rules rest) {
    return {rest.x + 80, rest.y - 80, rest.w * 2, rest.h * 2};
}

TEST(GameScoreView, TheTotalIsTheCandiesPlusTheRoundedSecondsLeftTimesTheLevelsRate) {
    struct Case {
        const char* name;
        std::uint32_t candies, remainingMs, perSecond, total;
    };
    // Seconds are rounded before the rate is applied: 2500 ms counts as 3, so at three points a
    // second the total is 12 + 3 * 3 = 21. Rounding the product 7.5 instead would give 20.
    const Case cases[] = {
        {"a half second counts a whole one", 12, 2500, 1, 15},
        {"just below a half does not", 12, 2499, 1, 14},
        {"three points a second", 12, 2500, 3, 21},
        {"no time left", 7, 0, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
        tank->candiesPerSecond = c.perSecond;
        w.arrive(tank, {.completed = true, .score = c.candies, .remainingTimeMs = c.remainingMs});
        // Read before the clock moves: the best is stored on arrival and does not wait for the
        // label to finish counting.
        EXPECT_EQ(tank->bestScore->value(), c.total);  // a first completion stores its total
        w.advance(GameScoreView::COUNT_MS);
        EXPECT_EQ(w.view().levelScoreTxt->textLocalized(), "x " + twoDigits(c.total));
    }
}

TEST(GameScoreView, OnlyATotalAboveAnEarlierNonZeroBestIsStampedAndEveryRaiseIsStored) {
    struct Case {
        const char* name;
        std::uint32_t best, total, bestAfter;
        bool stamped;
    };
    // A best of 0 means never completed, so the first total is stored but not celebrated as a
    // record. An equal total is no raise either.
    const Case cases[] = {
        {"a first completion stores its total, unstamped", 0, 15, 15, false},
        {"an equal total changes nothing", 15, 15, 15, false},
        {"a lower total leaves the best", 20, 15, 20, false},
        {"a higher total over a best is stamped", 10, 15, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
        tank->bestScore->setValue(c.best);
        // The 3 taken off the candies comes back as three seconds left at one point each: 12 + 3 =
        // 15.
        w.arrive(tank, {.completed = true, .score = c.total - 3, .remainingTimeMs = 3000});

        EXPECT_EQ(tank->bestScore->value(), c.bestAfter);
        // With a single level in the room, the room's total equals that level's best, so model,
        // room and store must agree on one number.
        EXPECT_EQ(w.model().roomOne->totalScore->value(), c.bestAfter);
        EXPECT_EQ(w.stored()["roomOne"]["levelTank"]["bestScore"], c.bestAfter);
        // The end of the count is well past the first stamp's landing at 600 ms, so a stamp that
        // is due shows by now.
        w.advance(GameScoreView::COUNT_MS);
        EXPECT_EQ(w.view().bestScore->visible(), c.stamped);
        EXPECT_EQ(w.stampSounds(), c.stamped ? 1 : 0);
        EXPECT_FALSE(w.view().bonusLevel->visible());
        // The label counts up to this play's total, whatever the best.
        EXPECT_EQ(w.view().levelScoreTxt->textLocalized(), "x " + std::to_string(c.total));
    }
}

TEST(GameScoreView, TheTimeLabelCountsDownToYourScoreWhileTheScoreCountsUpInTwoSeconds) {
    struct Case {
        const char* name;
        std::uint32_t remainingMs;
        double afterMs;
        const char* time;
    };
    // Tenths are cut, not rounded: 7350 ms shows 07:3. Halfway through the count 3675 ms are left,
    // which shows 03:6. Whole seconds are not split into minutes, so 90000 ms stays 90:0.
    const Case cases[] = {
        {"seconds with two digits and tenths", 7350, 0, "Time 07:3"},
        {"under a tenth", 50, 0, "Time 00:0"},
        {"ninety seconds", 90000, 0, "Time 90:0"},
        {"more than two digits", 123000, 0, "Time 123:0"},
        {"halfway", 7350, 1000, "Time 03:6"},
        {"run out", 7350, 2000, "Your score"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
        w.arrive(tank, {.completed = true, .score = 3, .remainingTimeMs = c.remainingMs});
        w.advance(c.afterMs);
        EXPECT_EQ(w.view().remainingTimeTxt->textLocalized(), c.time);
    }

    ScoreWorld w;
    auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
    w.arrive(tank, {.completed = true, .score = 12, .remainingTimeMs = 3000});
    // The score starts from the candies, not from zero, and climbs to 12 + 3 = 15 while the time
    // runs down.
    EXPECT_EQ(w.view().levelScoreTxt->textLocalized(), "x 12");
    w.advance(1000);
    EXPECT_EQ(w.view().levelScoreTxt->textLocalized(), "x 13");  // 13.5, cut
    EXPECT_EQ(w.view().score(), 13);
    w.advance(1000);
    EXPECT_EQ(w.view().levelScoreTxt->textLocalized(), "x 15");
    EXPECT_EQ(w.view().remainingTime(), 0);
}

TEST(GameScoreView, TheStatusPulsesOnEveryArrivalWhiteAfterACompletion) {
    ScoreWorld w;
    auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
    w.arrive(tank, {.completed = true, .score = 1, .remainingTimeMs = 1000});
    const auto& status = *w.view().levelStatusTxt;
    EXPECT_EQ(status.textLocalized(), "Level Completed!");
    EXPECT_EQ(status.color(), 0xFFFFFFu);
    struct Step {
        double atMs, scale;
    };
    double now = 0;
    // Samples around the pulse: still at rest at 190 ms, full size at 500 and 690, back at rest by
    // 1220. The times count from the arrival, so each step advances by the difference: 190, 310,
    // 190 and 530 ms.
    for (const Step& s : {Step{190, 1.0}, Step{500, 1.2}, Step{690, 1.2}, Step{1220, 1.0}}) {
        w.advance(s.atMs - now);
        now = s.atMs;
        EXPECT_NEAR(status.scaleX(), s.scale, 0.005) << s.atMs;
        EXPECT_EQ(status.scaleY(), status.scaleX());
    }
    // With the pivot in the middle, the text grows evenly to all sides instead of drifting away
    // from a corner.
    EXPECT_NEAR(status.pivotX(), status.width() / 2, 1);  // about its middle
    EXPECT_NEAR(status.pivotY(), status.height() / 2, 1);

    w.leave();
    // The reference taken before leaving is still used here, so this relies on the same view and
    // text serving both arrivals. A failure has to start the pulse again.
    w.arrive(tank, {.completed = false});
    w.advance(500);
    EXPECT_NEAR(status.scaleX(), 1.2, 0.005);
}

TEST(GameScoreView, StampsFlyInOneAfterTheOtherEachWithItsSound) {
    struct Case {
        const char* name;
        bool best, bonus;
    };
    const Case cases[] = {
        {"best score only", true, false}, {"bonus level only", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        auto levels = w.addLevels(w.model().roomOne, {"levelTank", "levelUfo"});
        auto tank = levels[0], ufo = levels[1];
        // The total of 15 meets a threshold of 15 exactly, which is enough to unlock; 1000 is out
        // of reach.
        ufo->scoreToUnlock = c.bonus ? 15 : 1000;
        // Against a best of 10 the total of 15 is a raise and earns the stamp; against 15 it is
        // not. Either way the room's best total ends at 15, so the bonus rule sees the same score
        // in all three cases.
        tank->bestScore->setValue(c.best ? 10 : 15);
        w.arrive(tank, {.completed = true, .score = 12, .remainingTimeMs = 3000});  // 15
        EXPECT_EQ(w.view().nextBonusLevel(), c.bonus ? ufo : nullptr);

        auto& view = w.view();
        // The first stamp: hidden, flying from up right at twice its size, landing at 600 ms.
        auto& first = c.best ? *view.bestScore : *view.bonusLevel;
        const Rules firstRest = c.best ? kBestAtRest : kBonusAtRest;
        EXPECT_FALSE(view.bestScore->visible());
        EXPECT_FALSE(view.bonusLevel->visible());
        // The stamp already waits at its starting place while hidden, so it does not flash at rest
        // before the flight.
        expectRules(first, flyInStart(firstRest));
        w.advance(290);
        EXPECT_FALSE(first.visible());
        w.advance(30);  // 320
        EXPECT_TRUE(first.visible());
        // Just after it appears the stamp must still be close to double size, which shows that it
        // becomes visible at the start of the flight and not on the way.
        EXPECT_GT(rulesOf(first).w, firstRest.w * 1.9);
        w.advance(70);  // 390
        // The sound falls between 390 and 410 ms, ahead of the landing at 600.
        EXPECT_EQ(w.stampSounds(), 0);
        w.advance(20);  // 410
        EXPECT_EQ(w.stampSounds(), 1);
        w.advance(200);  // 610
        expectRules(first, firstRest);
        // With one stamp due, another two seconds must bring neither the second stamp nor a second
        // sound.
        if (!(c.best && c.bonus)) {
            w.advance(2000);
            EXPECT_EQ(w.stampSounds(), 1);
            EXPECT_EQ(view.bonusLevel->visible(), c.bonus);
            EXPECT_EQ(view.bestScore->visible(), c.best);
            continue;
        }
        // The bonus stamp starts when the first has landed.
        EXPECT_FALSE(view.bonusLevel->visible());
        expectRules(*view.bonusLevel, flyInStart(kBonusAtRest));
        // The second flight repeats the first one's timetable 600 ms later: hidden at 890, visible
        // by 940, sound between 990 and 1040, at rest by 1240.
        w.advance(280);  // 890
        EXPECT_FALSE(view.bonusLevel->visible());
        w.advance(50);  // 940
        EXPECT_TRUE(view.bonusLevel->visible());
        w.advance(50);  // 990
        EXPECT_EQ(w.stampSounds(), 1);
        w.advance(50);  // 1040
        EXPECT_EQ(w.stampSounds(), 2);
        w.advance(200);  // 1240
        expectRules(*view.bonusLevel, kBonusAtRest);
        EXPECT_TRUE(view.bestScore->visible());
    }
}

TEST(GameScoreView, AFailureShowsTheRedPlaceholderAndStillRunsTheUnlockRulesAndTheSave) {
    ScoreWorld w;
    auto levels = w.addLevels(w.model().roomOne, {"levelTank", "levelUfo", "levelPhone"});
    auto tank = levels[0], ufo = levels[1], phone = levels[2];
    w.addLevels(w.model().roomTwo, {"levelPlane"});
    // The play below fails and adds no completion, so the next level and the next room can only
    // open on the strength of these earlier ones.
    for (const auto& l : levels) l->everCompleted->setValue(true);
    ufo->locked->setValue(true);
    phone->scoreToUnlock = 1;  // reached by the room total, but only a completion runs the bonus rule
    tank->bestScore->setValue(40);
    tank->score = 30;  // from an earlier completion
    tank->remainingTime = 5000;
    tank->adRequired = true;

    w.arrive(tank, {.completed = false});
    auto& view = w.view();
    EXPECT_EQ(view.levelStatusTxt->textLocalized(), "Level Failed!");
    EXPECT_EQ(view.levelStatusTxt->color(), 0xFF0000u);
    // Stops the test here, since the toy is dereferenced on the next line.
    ASSERT_NE(view.toy(), nullptr);
    EXPECT_EQ(view.toy()->baseTexture,
              TextureBundle::get<textures::LevelCommonTextures>()->getLevelTextureById("levelTank", false));
    for (const auto& hidden : std::vector<std::shared_ptr<platform::display::DisplayObject>>{
             view.levelScoreBackground, view.remainingTimeTxt, view.candyScore, view.levelScoreTxt})
        EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(tank->bestScore->value(), 40u);
    EXPECT_TRUE(phone->locked->value());

    // The next level and the next room open, and the store holds them.
    EXPECT_EQ(view.nextLevel(), ufo);
    EXPECT_FALSE(ufo->locked->value());
    EXPECT_FALSE(w.model().roomTwo->locked->value());
    EXPECT_EQ(w.stored()["roomOne"]["levelUfo"]["locked"], false);
    EXPECT_EQ(w.stored()["roomTwo"]["locked"], false);
    // Compares the whole call list, so a second load or any other advertising call would fail as
    // well.
    EXPECT_EQ(w.ads->calls(),
              std::vector<std::string>{"loadInterstitial(" +
                                       std::string(consts::AppConsts::ADNET_INTERSTITIAL_AD_ID) + ")"});

    // Long enough for both stamps to have come and landed, the second being done by 1240 ms after
    // an arrival.
    w.advance(2500);
    EXPECT_FALSE(view.bestScore->visible());
    EXPECT_FALSE(view.bonusLevel->visible());
    EXPECT_EQ(w.stampSounds(), 0);
}

TEST(GameScoreView, AnInterstitialIsAskedForAfterEveryResultOfAMarkedLevelWhereAdvertsAreSupported) {
    struct Case {
        const char* name;
        bool marked, supported, completed;
        size_t requests;
    };
    const Case cases[] = {
        {"a completion of a marked level", true, true, true, 1},
        {"a failure of a marked level", true, true, false, 1},
        {"an unmarked level", false, true, true, 0},
        {"no advertising", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        auto ads = std::make_shared<platform::ads::RecordingAds>(
            platform::ads::RecordingAdsOptions{.supported = c.supported});
        // Takes the place of the double in use before the arrival, so requests are counted on this
        // local one and not on w.ads.
        platform::ads::installInterstitialAds(ads);
        auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
        tank->adRequired = c.marked;
        w.arrive(tank, {.completed = c.completed, .score = 3});
        // Only the number of calls matters here; the failure test above checks which call is made
        // and with which id.
        EXPECT_EQ(ads->calls().size(), c.requests);
    }
}

// Presses a button as a finger does, in the middle of what it shows.
void tap(ScoreWorld& w, const gaming::components::Button& button) {
    // The middle is found in the button's own space and then converted to global coordinates,
    // which is what the injected pointer expects.
    const auto bounds = button.getBounds(&button);
    const auto middle = button.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    const double x = middle.x, y = middle.y;
    w.f.rt.runtime().injectPointer(
        {.id = 0, .phase = platform::runtime::PointerPhase::Began, .x = x, .y = y});
    w.f.rt.runtime().injectPointer(
        {.id = 0, .phase = platform::runtime::PointerPhase::Ended, .x = x, .y = y});
    w.f.rt.runFrames(1);
}

TEST(GameScoreView, NextAndMenuFollowTheNextLevelRuleAndLeadToTheRoomsList) {
    struct Case {
        const char* name;
        const char* following;  // the level after the played one, or none
        bool followingLocked;
        std::uint32_t scoreToUnlock;
        double timeToUnlock;
        bool opens;
    };
    // Zero for both conditions means nothing holds the level back, so a locked one opens on
    // arrival. A placeholder never counts as the next level, even when it is not locked.
    const Case cases[] = {
        {"the next level is open", "levelUfo", false, 0, 0, true},
        {"the next level is unlocked now", "levelUfo", true, 0, 0, true},
        {"a placeholder", "levelMore", false, 0, 0, false},
        {"the last level", nullptr, false, 0, 0, false},
        {"locked behind a score", "levelUfo", true, 1000, 0, false},
        {"locked behind a date", "levelUfo", true, 0, 4102444800000.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        std::vector<std::string> uids{"levelTank"};
        if (c.following) uids.push_back(c.following);
        auto levels = w.addLevels(w.model().roomOne, uids);
        auto tank = levels[0];
        auto following = c.following ? levels[1] : nullptr;
        if (following) {
            following->locked->setValue(c.followingLocked);
            following->scoreToUnlock = c.scoreToUnlock;
            following->timeToUnlock = c.timeToUnlock;
        }
        // An earlier completion lets the next level open although this play fails.
        tank->everCompleted->setValue(true);
        w.arrive(tank, {.completed = false});
        auto& view = w.view();
        EXPECT_EQ(view.nextLevel(), c.opens ? following : nullptr);

        // Both buttons can be pressed on one view because requests are only recorded. With a next
        // level, the first press asks for the game; without one, it falls back to the same room
        // list as the menu button.
        tap(w, *view.nextButton);
        tap(w, *view.menuButton);
        const auto expected = c.opens ? std::vector<std::string>{"game", "roomOne"}
                                      : std::vector<std::string>{"roomOne", "roomOne"};
        EXPECT_EQ(w.requests, expected);
        // The next button also moves the selection on to the following level. When none opens, the
        // played level stays selected.
        EXPECT_EQ(w.model().roomOne->selectedLevel->valueAs<Level>(), c.opens ? following : tank);
    }
}

TEST(GameScoreView, RestartStartsTheLevelAgainAndEachRoomLeadsToItsOwnList) {
    struct Case {
        const char* name;
        const char* roomName;
        const char* list;
    };
    // The list is chosen by the room's name, not by its id: roomOne is used throughout and only
    // renamed. A name that is not known leads to the general rooms list.
    const Case cases[] = {
        {"2013", "2013", "roomOne"}, {"2014", "2014", "roomTwo"}, {"another", "2015", "rooms"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreWorld w;
        w.model().roomOne->name = c.roomName;
        auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
        w.arrive(tank, {.completed = true, .score = 5, .remainingTimeMs = 1000});
        // Sends the button's event directly, without a touch. The level has no successor here, so
        // the next button leads to the list too.
        w.view().menuButton->dispatchEvent(platform::display::Event("triggered"));
        w.view().nextButton->dispatchEvent(platform::display::Event("triggered"));
        // Going to a list leaves the completion mark alone; it is the restart that clears it, so
        // the level can be played afresh.
        EXPECT_TRUE(tank->completed->value());
        tap(w, *w.view().restartButton);
        EXPECT_FALSE(tank->completed->value());
        EXPECT_EQ(w.requests, (std::vector<std::string>{c.list, c.list, "game"}));
    }
}

TEST(GameScoreView, LeavingEarlyLeavesNoStampSoundOrCountForTheNextResult) {
    ScoreWorld w;
    auto levels = w.addLevels(w.model().roomOne, {"levelTank", "levelUfo"});
    auto tank = levels[0], ufo = levels[1];
    ufo->scoreToUnlock = 15;
    tank->bestScore->setValue(10);
    w.arrive(tank, {.completed = true, .score = 12, .remainingTimeMs = 3000});  // both stamps due
    auto& view = w.view();
    // At 500 ms the first stamp is in flight: visible and already heard, but not yet landed at
    // 600, and the second has not started. Leaving now interrupts the flight, the waiting stamp
    // and the running count together.
    w.advance(500);
    ASSERT_TRUE(view.bestScore->visible());
    ASSERT_EQ(w.stampSounds(), 1);

    w.leave();
    EXPECT_FALSE(view.bestScore->visible());  // removal hides both stamps
    const auto shownTime = view.remainingTime(), shownScore = view.score();
    w.advance(300);
    EXPECT_EQ(view.remainingTime(), shownTime);  // the count has stopped
    EXPECT_EQ(view.score(), shownScore);

    w.arrive(tank, {.completed = false});
    // Three seconds cover the rest of the interrupted timetable, the second stamp and the count
    // included. Looking every 100 ms also catches a stamp that would show only for a while.
    for (int step = 0; step < 30; ++step) {
        w.advance(100);
        EXPECT_FALSE(view.bestScore->visible()) << step;
        EXPECT_FALSE(view.bonusLevel->visible()) << step;
    }
    // The one sound is from the first visit; the bonus stamp that was still waiting must not be
    // heard.
    EXPECT_EQ(w.stampSounds(), 1);
    EXPECT_FALSE(view.remainingTimeTxt->visible());
    EXPECT_FALSE(view.levelScoreTxt->visible());
    // A failure starts no count, so the value is still the one left by the interrupted visit.
    EXPECT_EQ(view.remainingTime(), shownTime);

    // A later best score flies in from the same place as the first.
    tank->bestScore->setValue(10);
    w.leave();
    w.arrive(tank, {.completed = true, .score = 12, .remainingTimeMs = 3000});
    // The interrupted flight left the stamp's rules part of the way, so an arrival has to set them
    // back to the start.
    expectRules(*view.bestScore, flyInStart(kBestAtRest));
}

TEST(GameScoreView, TheBackdropIsTheRoomsAndIsRebuiltOnlyWhenTheRoomsClassChanges) {
    ScoreWorld w;
    auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
    auto plane = w.addLevels(w.model().roomTwo, {"levelPlane"})[0];
    w.arrive(tank, {.completed = false});
    // Keeping the pointer holds the first backdrop alive, so it can be compared with later ones
    // and checked for its parent after it is replaced.
    const auto first = w.view().city();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isInstanceOf(w.model().roomOne->cityLayerClass));
    // Index 0 puts the backdrop behind everything else in the view; a replacement has to go back
    // to the same place.
    EXPECT_EQ(w.view().getChildIndex(first.get()), 0);

    w.leave();
    w.arrive(tank, {.completed = false});
    EXPECT_EQ(w.view().city(), first);

    w.leave();
    w.arrive(plane, {.completed = false});
    EXPECT_TRUE(w.view().city()->isInstanceOf(w.model().roomTwo->cityLayerClass));
    // The old backdrop must leave the view, or it would stay there beside the new one.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(w.view().getChildIndex(w.view().city().get()), 0);
}

TEST(GameScoreView, ArrivingWithoutASelectedLevelLogsAndChangesNothing) {
    ScoreWorld w;
    auto tank = w.addLevels(w.model().roomOne, {"levelTank"})[0];
    support::LogCapture log;
    // Unlike arrive(), this shows the view without a played level, the case under test.
    w.show();
    EXPECT_TRUE(log.contains("no room or level is selected")) << log.text();
    EXPECT_EQ(tank->bestScore->value(), 0u);
    EXPECT_EQ(w.view().nextLevel(), nullptr);
    EXPECT_EQ(w.view().toy(), nullptr);
    EXPECT_TRUE(w.view().city() != nullptr);  // the room's backdrop all the same
}

TEST(GameScoreView, ACompletionAfterItsCountAndStampsAndAFailureLookAsCommitted) {
    ScoreWorld w;
    auto levels = w.addLevels(w.model().roomOne, {"levelTank", "levelUfo"});
    auto tank = levels[0], ufo = levels[1];
    // The total is 17 + 6 = 23, as 6.4 seconds round down. It beats the best of 10 and passes 20,
    // so the picture holds both stamps.
    ufo->scoreToUnlock = 20;
    tank->bestScore->setValue(10);
    w.arrive(tank, {.completed = true, .score = 17, .remainingTimeMs = 6400});  // 23
    // Past the two-second count, the second stamp's landing and the pulse, so nothing moves when
    // the picture is taken.
    w.advance(2500);
    EXPECT_TRUE(support::matchesReference(*w.shot(), "game_score_view_completed.png"));

    w.leave();
    w.arrive(ufo, {.completed = false});
    // A failure has no count or stamps to wait for, just the pulse, which is over by 1220 ms.
    w.advance(1500);
    EXPECT_TRUE(support::matchesReference(*w.shot(), "game_score_view_failed.png"));
}

}  // namespace
}  // namespace corvath::games::brambletap::views
