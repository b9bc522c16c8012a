/*
 * Starts the application class on a headless runtime with a virtual clock and follows its start:
 * logo, puzzle splash, GPU layer, model, first loads, menu. Game installs the recording ad and
 * analytics doubles, fills the store if asked, then starts the application; tests move time,
 * inject taps and read back the display list, recorded calls, log and stored JSON. The times they
 * share are 1000 ms for the logo, at least 1000 ms on show for the puzzle, and a puzzle tick each
 * 1500 ms. Doubles, store and model are process-wide, so one Game must be gone before the next
 * begins.
 */
#include "game/Brambletap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "game/consts/AppConsts.h"
#include "game/model/GameModel.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/MenuMusicLodexClass.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/MainView.h"
#include "game/views/ScreenWorld.h"
#include "game/views/splash/CompanySplash.h"
#include "game/views/splash/GameSplashPuzzle.h"
#include "game/views/splash/ScaleBox.h"
#include "platform/ads/RecordingAds.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/display/GpuList.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap {
namespace {

using gaming::core::GameGlobals;
using platform::runtime::KeyValueStore;
using views::splash::CompanySplash;
using views::splash::GameSplashPuzzle;
using State = GameSplashPuzzle::State;
using Calls = std::vector<std::string>;

const std::string UNIT(consts::AppConsts::ADNET_INTERSTITIAL_AD_ID);
const std::string TRACKER(consts::AppConsts::GA_TRACKER_ID);
constexpr const char* UNSUPPORTED = "Adnet is not supported on this platform.";
// The virtual clock's epoch falls on this UTC day.
constexpr const char* TODAY = "20231114";

struct GameOptions {
    // A frame lasts 1000 / frameRate ms: 15.625 ms here, while the 8, 0.5 and 1.0 / 30 used by
    // some tests give 125 ms, 2 s and 30 s. Slow frames separate steps that wait for a frame from
    // those that run on timers.
    double frameRate = 64;
    bool supported = true;           // the recording doubles of both extensions
    nlohmann::json store = nullptr;  // in the game's store before the start
};

// The main class on a headless runtime, with recording advertising and
// analytics extensions; the process-wide state is reset around it.
struct Game {
    // Does its work in a constructor so that, as the first member, it clears the process-wide
    // state before the other members are built.
    struct Reset {
        Reset() { views::test::resetScreenState(); }
    };

    explicit Game(const GameOptions& o = {})
        : ads(std::make_shared<platform::ads::RecordingAds>(
              platform::ads::RecordingAdsOptions{.supported = o.supported})),
          analytics(std::make_shared<platform::analytics::RecordingAnalytics>(
              platform::analytics::RecordingAnalyticsOptions{.supported = o.supported})),
          rt({.frameRate = o.frameRate}) {
        // Both doubles must be in place before the application starts, because it sets up the two
        // extensions while it is being constructed.
        platform::ads::installInterstitialAds(ads);
        platform::analytics::installAnalytics(analytics);
        if (!o.store.is_null()) {
            auto store = KeyValueStore::open(std::string(model::Model::STORE_NAME));
            store->data() = o.store;
            store->flush();
            KeyValueStore::resetForTests();  // read afresh, as a new run does
        }
        app = rt.start<Brambletap>();
    }
    ~Game() {
        // The application is released first, while the runtime and the doubles still exist, and
        // only then is the shared state cleared under it.
        app.reset();
        views::test::resetScreenState();
    }

    // The advance that ends at the given time since the start (ms).
    void advanceTo(double ms) { rt.advance(ms - rt.loop().nowMs()); }
    void tap() {
        using platform::runtime::PointerPhase;
        // Press and lift fall at the same point and the same moment, in the middle of the 576-wide
        // stage; advancing by 0 lets the input be handled without moving the clock.
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = 288, .y = 400});
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = 288, .y = 400});
        rt.advance(0);
    }
    std::shared_ptr<GameSplashPuzzle> puzzle() const {
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<GameSplashPuzzle>(app->getChildAt(i))) return p;
        return nullptr;
    }
    // The pieces hidden so far: the puzzle's box holds the picture, the 16
    // pieces and the grid.
    int hiddenPieces() const {
        // Child 0 of the box is the picture, so the pieces are children 1 to 16. The result is -1
        // when there is no puzzle or no box, which keeps that case apart from 0 pieces hidden.
        auto p = puzzle();
        for (int i = 0; p && i < p->numChildren(); ++i)
            if (auto box = std::dynamic_pointer_cast<views::splash::ScaleBox>(p->getChildAt(i))) {
                int hidden = 0;
                for (int k = 1; k <= 16; ++k) hidden += !box->getChildAt(k)->visible();
                return hidden;
            }
        return -1;
    }
    std::shared_ptr<views::MainView> mainView() const {
        // The main view is the first child of the GPU root. The result is null while the GPU
        // layer, its root or that child does not exist yet, so callers can poll it.
        auto* gpu = app->lumoraInstance();
        auto root = gpu ? std::dynamic_pointer_cast<platform::display::Sprite>(gpu->root()) : nullptr;
        return root && root->numChildren() ? std::dynamic_pointer_cast<views::MainView>(root->getChildAt(0))
                                           : nullptr;
    }
    // Advances 1 ms at a time until the main view is set (at most maxMs).
    void untilMainView(double maxMs = 5000) {
        // Steps of 1 ms stop the clock close to the moment the view appears, before the next
        // frame, so a test can still see what waits for that frame.
        for (double t = 0; !mainView() && t < maxMs; ++t) rt.advance(1);
        // A fatal assertion in a helper ends only the helper; the calling test runs on.
        ASSERT_NE(mainView(), nullptr) << "the first loads did not complete";
    }
    // How many pixels of the stage, one in four on each axis, differ from a colour.
    int pixelsOtherThan(uint32_t argb) {
        // The frame is drawn on demand, so the pixels show the present state and not the last
        // frame. With 144 by 192 samples the largest count is 27,648.
        rt.display().renderNow();
        auto shot = rt.display().readPixels({0, 0, 576, 768});
        int count = 0;
        for (int y = 0; y < shot->height(); y += 4)
            for (int x = 0; x < shot->width(); x += 4) count += shot->pixel(x, y) != argb;
        return count;
    }
    Calls trackerCalls() const {
        // No tracker exists until the application asks for one, so an unsupported run yields an
        // empty list instead of a null access.
        auto t = analytics->tracker(TRACKER);
        return t ? t->calls() : Calls{};
    }
    int screenViews(const std::string& name) const {
        int n = 0;
        for (const auto& call : trackerCalls()) n += call == "sendScreenView(" + name + ")";
        return n;
    }
    // The game's store as the disk holds it.
    static nlohmann::json stored() {
        // Dropping the open stores makes the next open read the file, so a value that was changed
        // in memory but not saved does not show up here.
        KeyValueStore::resetForTests();
        return KeyValueStore::open(std::string(model::Model::STORE_NAME))->data();
    }
    int menuMusicPlays() {
        // The space at the end keeps a longer class name with the same beginning from being
        // counted.
        const std::string prefix = "play " + std::string(sounds::MenuMusicLodexClass::QUALIFIED_NAME) + " ";
        int plays = 0;
        for (const auto& call : static_cast<platform::runtime::RecordingAudio&>(rt.runtime().audio()).calls())
            plays += call.starts_with(prefix);
        return plays;
    }

    // Members are built in this order and destroyed in reverse: reset_ comes ahead of all, log is
    // listening before the application can write, and rt exists before app and outlives it.
    Reset reset_;
    support::LogCapture log;
    std::shared_ptr<platform::ads::RecordingAds> ads;
    std::shared_ptr<platform::analytics::RecordingAnalytics> analytics;
    support::HeadlessRuntime rt;
    std::shared_ptr<Brambletap> app;
};

TEST(Brambletap, ShowsTheLogoThenThePreAddedPuzzleThenBuildsTheMenuBehindItAndAfterATapShowsItWithItsMusic) {
    Game g;
    EXPECT_EQ(GameGlobals::designSize(), (GameGlobals::Point{768, 1024}));
    EXPECT_EQ(GameGlobals::designDPI(), 240);
    ASSERT_EQ(g.app->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<CompanySplash>(g.app->getChildAt(0)), nullptr);

    g.rt.runFrames(1);
    EXPECT_EQ(g.puzzle(), nullptr);
    const auto locales = gaming::locale::LocaleManager::getInstance();  // English, read by now
    ASSERT_NE(locales->currentBundle(), nullptr);
    EXPECT_EQ(locales->currentBundle()->locale(), "en");
    g.rt.runFrames(1);  // two frames in: added beneath the logo, invisible, its pieces running
    const auto puzzle = g.puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(g.app->getChildAt(1), puzzle) << "the logo is still on top";
    EXPECT_EQ(puzzle->alpha(), 0);
    EXPECT_EQ(puzzle->state(), State::Showing);
    // Two frames of 15.625 ms put this at about 31 ms. The pieces are timed from here, not from
    // the moment the puzzle goes on show.
    const double preAdded = g.rt.loop().nowMs();

    // The checks at 999 and 1000 ms pin the end of the logo to the millisecond; the GPU layer must
    // not start before it.
    g.advanceTo(999);
    EXPECT_EQ(g.app->lumoraInstance(), nullptr);
    EXPECT_THROW(model::Model::getInstance(), std::logic_error) << "no model before the GPU layer";
    g.advanceTo(1000);  // the logo's period is over: the puzzle is the splash on show
    ASSERT_EQ(g.app->numChildren(), 1);
    EXPECT_EQ(g.app->getChildAt(0), puzzle);
    EXPECT_EQ(puzzle->alpha(), 1);
    ASSERT_NE(g.app->lumoraInstance(), nullptr);
    EXPECT_TRUE(g.app->lumoraInstance()->isStarted());

    g.untilMainView();  // the GPU root, the model, the font, then the first loads
    EXPECT_EQ(g.app->lumoraInstance()->stage().color(), 0u);
    EXPECT_EQ(g.rt.stage().color(), 0u);
    EXPECT_NE(std::dynamic_pointer_cast<model::GameModel>(model::Model::getInstance()), nullptr);
    EXPECT_NE(platform::display::TextField::getBitmapFont("Gabriela"), nullptr);
    using emberlith::core::textures::TextureBundle;
    EXPECT_NE(TextureBundle::get<textures::CommonTextures>()->snowflake(), nullptr);
    EXPECT_NE(TextureBundle::get<textures::MenuTextures>()->gameName(), nullptr);
    EXPECT_EQ(puzzle->state(), State::Showing) << "the prompt waits a frame";
    g.rt.runFrames(1);
    EXPECT_EQ(puzzle->state(), State::Prompting);
    ASSERT_NE(g.mainView()->navigator->currentViewState, nullptr);
    EXPECT_EQ(g.mainView()->navigator->currentViewState->name, "menu") << "built behind the splash";
    const double menuAsked = g.rt.loop().nowMs();

    g.advanceTo(preAdded + 1500);  // the shell's second addition kept the pre-add's timer
    // The first piece goes 1500 ms after the timer starts. Had the timer restarted when the puzzle
    // went on show at 1000 ms, that piece would still be visible until 2500 ms.
    EXPECT_EQ(g.hiddenPieces(), 1);
    EXPECT_EQ(g.pixelsOtherThan(0xFF000000), (576 / 4) * (768 / 4)) << "the puzzle covers the menu";

    // The puzzle has been on show for 1500 ms by now, past its minimum of 1000, so the tap removes
    // it at once.
    g.advanceTo(2500);
    g.tap();
    EXPECT_EQ(g.app->numChildren(), 0) << "shown for over 1000 ms, it leaves at the tap";
    EXPECT_EQ(puzzle->state(), State::Gone);
    // The one remaining reference is this test's own; a higher count would mean that a timer,
    // listener or parent still holds the puzzle.
    EXPECT_EQ(puzzle.use_count(), 1) << "the application let go of it";
    EXPECT_GT(g.pixelsOtherThan(0xFF000000), 10'000) << "the menu";
    // The delay counts from the moment the menu was built behind the splash, not from the tap. The
    // extra 20 ms is longer than one frame of 15.625 ms.
    g.advanceTo(menuAsked + views::MainView::MUSIC_DELAY_MS + 20);
    EXPECT_EQ(g.menuMusicPlays(), 1);
}

TEST(Brambletap, WithoutAdvertsAndAnalyticsTheStartIsTheSameButForOneTraceLine) {
    auto run = [](bool supported) {
        Game g({.supported = supported});
        // The tap comes 500 ms after the puzzle went on show, so the puzzle leaves at 2000 ms and
        // is gone by the check at 3000 ms.
        g.advanceTo(1500);
        g.tap();
        g.advanceTo(3000);
        // Fired in both runs: without support the application must not react, so neither an ad
        // call nor a log line may follow.
        g.ads->fireReceived(true);
        g.ads->fireFailed("x");
        EXPECT_EQ(g.app->numChildren(), 0);
        if (!supported) {
            EXPECT_EQ(g.ads->calls(), Calls{}) << "no advertising call at all";
            EXPECT_EQ(g.analytics->calls(), Calls{});
            EXPECT_EQ(g.trackerCalls(), Calls{});
        }
        return g.log.lines();
    };
    auto with = run(true);
    auto without = run(false);
    // Fatal on purpose: the lines below use front() and begin(), which need a list that is not
    // empty.
    ASSERT_EQ(std::count(without.begin(), without.end(), UNSUPPORTED), 1);
    EXPECT_EQ(without.front(), UNSUPPORTED) << "written at construction";
    without.erase(without.begin());
    // The failure line appears only in the supported run. With it and the notice of missing
    // support removed, both logs must match line by line and in order.
    std::erase(with, "ERROR receiving ad, reason: 'x'");
    EXPECT_EQ(without, with);
}

TEST(Brambletap, SetsUpBothExtensionsThenAtTheSplashEndReportsTheStartAndAsksForAnInterstitialAFrameLater) {
    Game g;
    // No time has passed yet, so these calls were made while the application was being
    // constructed.
    EXPECT_EQ(g.ads->calls(), Calls{"init(" + UNIT + ")"});
    EXPECT_EQ(g.analytics->calls(),
              (Calls{"setDispatchInterval(20)", "setDebug(false)", "getTracker(" + TRACKER + ")"}));
    EXPECT_EQ(g.trackerCalls(), Calls{"setAppName(Bramble Tap)"});
    EXPECT_FALSE(Game::stored().contains("startDate")) << "nothing is saved before the splash ends";

    g.advanceTo(2500);
    g.tap();
    // The list holds the calls since construction, so the comparison also proves that the date
    // goes out before the screen view and that nothing else was sent.
    EXPECT_EQ(g.trackerCalls(),
              (Calls{"setAppName(Bramble Tap)", "setCustomDimension(1, " + std::string(TODAY) + ")",
                     "sendScreenView(Application)"}));
    EXPECT_EQ(Game::stored()["startDate"], TODAY) << "saved before the analytics";
    EXPECT_EQ(g.ads->calls().size(), 1u) << "the request waits a frame";
    g.rt.runFrames(1);
    EXPECT_EQ(g.ads->calls(), (Calls{"init(" + UNIT + ")", "loadInterstitial(" + UNIT + ", false)"}));
}

TEST(Brambletap, ShowsAndCountsAnArrivedInterstitialAndOnlyTracesAFailureEscapingItsControlCharacters) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*fire)(platform::ads::RecordingAds&);
        Calls ads, tracker;
        const char* traced;
    };
    const Case cases[] = {
        {"an interstitial",
         [](auto& a) { a.fireReceived(true); },
         {"showPendingInterstitial()"},
         {"setCustomMetric(1, 1)", "sendScreenView(AdnetInterstitial)"},
         nullptr},
        {"another kind of ad", [](auto& a) { a.fireReceived(false); }, {}, {}, nullptr},
        {"a failure", [](auto& a) { a.fireFailed("x"); }, {}, {}, "ERROR receiving ad, reason: 'x'"},
        {"a failure with control characters",
         [](auto& a) { a.fireFailed("no fill\n\tretry\x1b[2J\x7f"); },
         {},
         {},
         "ERROR receiving ad, reason: 'no fill\\n\\tretry\\x1B[2J\\x7F'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.advanceTo(1100);  // any screen: here the splash
        // The ad calls from the start are cleared, but the tracker keeps its own, so their number
        // is noted and only the calls after them are compared.
        g.ads->clearCalls();
        const auto trackerBefore = g.trackerCalls();
        g.log.clear();
        c.fire(*g.ads);
        EXPECT_EQ(g.ads->calls(), c.ads);
        const auto tracker = g.trackerCalls();
        EXPECT_EQ(Calls(tracker.begin() + trackerBefore.size(), tracker.end()), c.tracker);
        // The log was cleared just before the event, so the list must hold exactly the expected
        // line or nothing. Line feed and tab become \n and \t, other control characters become
        // upper-case hex such as \x1B, and printable text stays.
        EXPECT_EQ(g.log.lines(), c.traced ? Calls{c.traced} : Calls{});
    }
}

TEST(Brambletap, TheFirstRunStoresItsDateAtTheSplashEndAndALaterRunSendsTheStoredOneUnchanged) {
    struct Case {
        const char* name;
        nlohmann::json store;
        const char* sent;
    };
    for (const Case& c :
         {Case{"first run", nullptr, TODAY}, Case{"later run", {{"startDate", "20240305"}}, "20240305"}}) {
        SCOPED_TRACE(c.name);
        Game g({.store = c.store});
        g.untilMainView();
        g.rt.runFrames(1);
        // Before the splash ends a first run has no date on disk, while a later run already has
        // the one it was given.
        EXPECT_EQ(Game::stored().value("startDate", ""), c.store.is_null() ? "" : c.sent);
        g.tap();
        EXPECT_EQ(Game::stored()["startDate"], c.sent);
        // Call 0 is setAppName, made at construction; the date is the first thing sent after it.
        EXPECT_EQ(g.trackerCalls().at(1), "setCustomDimension(1, " + std::string(c.sent) + ")");
    }
}

TEST(Brambletap, KeepsTheGameModelInTheUsersDataFolderSavingItAtTheSplashEndAndOnDeactivation) {
    Game g;
    g.untilMainView();
    auto model = std::dynamic_pointer_cast<model::GameModel>(model::Model::getInstance());
    ASSERT_NE(model, nullptr);
    const auto fish = model->roomList()[1]->levelList()[1];
    // Changed before the splash ends, so the save made at that point must carry it. The JSON path
    // checked below shows that these indexes mean levelFish in roomOne.
    fish->bestScore->setValue(17);

    // The puzzle starts prompting one frame after the main view is set, and the tap is meant for
    // that prompt.
    g.rt.runFrames(1);
    g.tap();
    EXPECT_TRUE(KeyValueStore::open("brambletap2013")->file().string().starts_with(g.rt.storageDir()));
    EXPECT_EQ(Game::stored()["roomOne"]["levelFish"]["bestScore"], 17);

    // The save at the splash end is already done, so 18 can reach the disk only through the
    // deactivation.
    fish->bestScore->setValue(18);
    g.rt.runtime().simulateDeactivate();  // as closing the window does before the exit
    g.rt.advance(0);
    EXPECT_EQ(Game::stored()["roomOne"]["levelFish"]["bestScore"], 18);
}

TEST(Brambletap, AStoredLanguageReplacesEnglishOnceTheModelHasLoaded) {
    Game g({.store = {{"locale", "ru"}}});
    const auto locales = gaming::locale::LocaleManager::getInstance();
    std::vector<std::string> seen;
    // Looking after each millisecond and noting only changes records the sequence of languages, so
    // a brief third one or a return to English would show.
    for (int ms = 0; ms < 3000; ++ms) {
        g.rt.advance(1);
        const auto bundle = locales->currentBundle();
        if (bundle && (seen.empty() || seen.back() != bundle->locale())) seen.push_back(bundle->locale());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(locales->localize("${game_time}"), "Время");
}

TEST(Brambletap, ATapInThePuzzlesFirstSecondOnShowEndsItAtOnceButItLeavesWhenThatSecondIsOver) {
    Game g;
    g.untilMainView();
    g.rt.runFrames(1);
    const auto puzzle = g.puzzle();
    ASSERT_EQ(puzzle->state(), State::Prompting);
    // The tap must fall within the puzzle's first second on show, from 1000 to 2000 ms; loads that
    // ran past 1500 ms would make the next advance negative.
    ASSERT_LT(g.rt.loop().nowMs(), 1500);

    g.advanceTo(1500);
    g.tap();
    EXPECT_EQ(g.screenViews("Application"), 1);
    EXPECT_TRUE(puzzle->readyToRemove());
    EXPECT_EQ(g.app->numChildren(), 1) << "it stays for the rest of its second";
    g.rt.runFrames(1);
    EXPECT_EQ(g.ads->calls().back(), "loadInterstitial(" + UNIT + ", false)");

    // Later taps and ticks do nothing: no second save, report or request.
    model::Model::getInstance()->roomList()[1]->levelList()[1]->bestScore->setValue(17);
    g.tap();
    g.advanceTo(1999);
    EXPECT_EQ(g.app->numChildren(), 1);
    // The end at the tap and the removal are separate: the report went out at 1500 ms, but the
    // puzzle leaves at 1000 + 1000 ms.
    g.advanceTo(2000);
    EXPECT_EQ(g.app->numChildren(), 0);
    g.tap();
    g.advanceTo(4000);
    EXPECT_EQ(g.screenViews("Application"), 1);
    // One init and one load request; a second end of the splash would have added another.
    EXPECT_EQ(g.ads->calls().size(), 2u);
    // The 17 was set after the save at the tap, so a 0 on disk proves that no further save
    // followed.
    EXPECT_EQ(Game::stored()["roomOne"]["levelFish"]["bestScore"], 0);
}

TEST(Brambletap, APuzzleEndingAfterItsFirstSecondOnShowLeavesAtOnceAndEndsOnce) {
    struct Case {
        const char* name;
        double tapAtMs;  // since the pre-add; NaN: no tap
        double endAtMs;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The untapped puzzle hides its 16 pieces on ticks 1 to 16 and ends on tick 17, at 17 × 1500 =
    // 25,500 ms after the pre-add.
    for (Case c : {Case{"a tap on the prompt", 2500, 2500},
                   Case{"no tap: the tick after the last piece", none, 25'500}}) {
        SCOPED_TRACE(c.name);
        Game g({.frameRate = 8});  // few frames: only the timers matter here
        g.rt.runFrames(2);
        const double preAdded = g.rt.loop().nowMs();
        // One millisecond early, the puzzle must still be there and nothing may have been
        // reported; this rules out an early end.
        g.advanceTo(preAdded + c.endAtMs - 1);
        EXPECT_EQ(g.app->numChildren(), 1);
        EXPECT_EQ(g.screenViews("Application"), 0);
        // NaN compares unequal even to itself, so the missing tap has to be detected with isnan.
        if (!std::isnan(c.tapAtMs)) {
            g.advanceTo(preAdded + c.tapAtMs);
            g.tap();
        }
        g.advanceTo(preAdded + c.endAtMs);
        EXPECT_EQ(g.app->numChildren(), 0);
        EXPECT_EQ(g.screenViews("Application"), 1);
        // Another 3000 ms leaves room for two more ticks of 1500 ms, had the timer been left
        // running.
        g.advanceTo(preAdded + c.endAtMs + 3000);
        EXPECT_EQ(g.screenViews("Application"), 1);
        EXPECT_EQ(
            std::count(g.ads->calls().begin(), g.ads->calls().end(), "loadInterstitial(" + UNIT + ", false)"),
            1);
        EXPECT_EQ(g.mainView()->navigator->currentViewState->name, "menu");
    }
}

TEST(Brambletap, ThePuzzleStaysVisibleWhenItIsShownBeforeItsPreAdd) {
    Game g({.frameRate = 0.5});  // two frames take 4 s, longer than the logo's period
    // The logo ends by timer at 1000 ms, before the first frame at 2000 ms, so the puzzle goes on
    // show without having been pre-added.
    g.advanceTo(1000);
    auto puzzle = g.puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->alpha(), 1);
    EXPECT_EQ(puzzle->state(), State::Showing);
    g.advanceTo(4000);  // the late pre-add
    // The usual pre-add makes the puzzle invisible; coming late, at the second frame, it must not
    // hide or add again a puzzle that is already on show.
    EXPECT_EQ(puzzle->alpha(), 1);
    EXPECT_EQ(g.app->numChildren(), 1);
    // The ticks fall at 2500 and 4000 ms. Had the late pre-add restarted the timer, no piece would
    // be hidden yet.
    EXPECT_EQ(g.hiddenPieces(), 2) << "its pieces run from when it was shown";
}

TEST(Brambletap, APuzzleEndedBeforeTheGpuLayerIsUpSavesAndReportsOnceTheModelExists) {
    // A frame every 30 s: the GPU root comes on the frame at 30 s, after the
    // puzzle's last tick at 26.5 s (its timer starts when it is shown at 1 s).
    Game g({.frameRate = 1.0 / 30});
    // 1000 + 17 × 1500 = 26,500 ms: the last tick comes before the first frame, so the splash ends
    // while there is no model to save.
    g.advanceTo(26'500);
    EXPECT_EQ(g.app->numChildren(), 0) << "the chain is complete";
    EXPECT_THROW(model::Model::getInstance(), std::logic_error);
    EXPECT_EQ(g.trackerCalls(), Calls{"setAppName(Bramble Tap)"});
    EXPECT_FALSE(Game::stored().contains("startDate"));

    // The first frame brings up the GPU root and with it the model; the save and the reports held
    // back since 26.5 s must follow at once.
    g.advanceTo(30'000);
    ASSERT_NO_THROW(model::Model::getInstance());
    EXPECT_EQ(Game::stored()["startDate"], TODAY);
    EXPECT_EQ(g.trackerCalls(),
              (Calls{"setAppName(Bramble Tap)", "setCustomDimension(1, " + std::string(TODAY) + ")",
                     "sendScreenView(Application)"}));
    EXPECT_EQ(g.ads->calls().back(), "loadInterstitial(" + UNIT + ", false)");
    // Four more frames, at 60, 90, 120 and 150 s, give the first loads time to finish.
    g.advanceTo(150'000);
    EXPECT_NE(g.mainView(), nullptr) << "the first loads still set the main view";
    EXPECT_EQ(g.screenViews("Application"), 1);
}

TEST(Brambletap, AsksForAnInterstitialWithTheAdUnitOnlyWhereAdvertsAreSupported) {
    for (bool supported : {true, false}) {
        SCOPED_TRACE(supported ? "supported" : "unsupported");
        auto ads = std::make_shared<platform::ads::RecordingAds>(
            platform::ads::RecordingAdsOptions{.supported = supported});
        platform::ads::installInterstitialAds(ads);
        // Called without an application, so the only recorded call is the one made here.
        Brambletap::loadAdnetInterstitial();
        EXPECT_EQ(ads->calls(), supported ? Calls{"loadInterstitial(" + UNIT + ")"} : Calls{});
        // The installed double is process-wide and no Game cleans up in this test, so it is
        // removed by hand before the next one.
        platform::ads::installInterstitialAds(nullptr);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap
