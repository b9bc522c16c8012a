#include "game/views/MainView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWorld.h"
#include "framework/core/Emberlith.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/BlackView.h"
#include "game/views/CreditsView.h"
#include "game/views/LoadingView.h"
#include "game/views/MenuView.h"
#include "game/views/RoomsView.h"
#include "game/views/SettingsView.h"
#include "game/views/dialogs/ExitPopupView.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/KeyValueStore.h"

namespace corvath::games::brambletap::views {
namespace {

using emberlith::core::textures::TextureBundle;
using gaming::components::Button;
using gaming::components::TextField;
using gaming::events::ViewStateEvent;
using test::AppWorld;
using test::StubView;

using Kind = AppWorld::Change;

// A world whose main view runs the game's graph over stand-in screens, at a
// small size so the asset states load quickly.
struct StubGraph {
    // The level is selected before the screens are put in, so it is already known when a state
    // that needs its parts is loaded.
    StubGraph() : w({.width = 192, .height = 256}) {
        w.selectLevel("roomOne");  // the play screen's state loads this level's parts
        w.useScreens(AppWorld::stubScreens());
    }
    // Makes `state` the screen on show, with no pop-up open.
    void showOnly(const std::string& state) {
        auto& nav = w.navigator();
        // Loops over a copy, because closing a pop-up changes the navigator's own list during the
        // loop.
        for (const auto& open : std::vector(nav.openPopUps()))
            w.request(ViewStateEvent::CLOSE_POPUP, open->name);
        // Hides the screens by name whatever the previous row left on show, so each row starts
        // from one known screen.
        for (const char* name :
             {"menu", "credits", "settings", "rooms", "roomOne", "roomTwo", "game", "score"})
            nav.hideViewState(nav.getViewState(name));
        // Sets the state directly instead of requesting it: a request would run a transition of
        // its own and might have no path from the screen the last row ended on.
        nav.currentViewState = nav.getViewState(state);
        nav.showViewState(nav.currentViewState);
    }
    AppWorld w;
};

TEST(MainView, PlaysEachChangeOfTheScreenGraphAsItsTableSaysAndTheRestAtOnce) {
    struct Row {
        const char* trigger;
        const char* from;
        const char* to;
        Kind kind;
    };
    using enum Kind;
    // The trigger is part of the key, not just the two screens: roomOne to rooms goes through
    // black for "switchToState" but through loading for "back".
    const Row rows[] = {
        {"switchToState", "menu", "settings", ThroughBlack},
        {"switchToState", "menu", "rooms", ThroughLoading},
        {"switchToState", "settings", "menu", ThroughBlack},
        {"switchToState", "settings", "credits", ThroughBlack},
        {"switchToState", "credits", "settings", ThroughBlack},
        {"switchToState", "rooms", "menu", ThroughLoading},
        {"switchToState", "rooms", "roomOne", ThroughBlack},
        {"switchToState", "rooms", "roomTwo", ThroughBlack},
        {"switchToState", "roomOne", "rooms", ThroughBlack},
        {"switchToState", "roomOne", "game", ThroughLoading},
        {"switchToState", "roomTwo", "rooms", ThroughBlack},
        {"switchToState", "roomTwo", "game", ThroughLoading},
        {"switchToState", "game", "score", ThroughBlack},
        {"switchToState", "game", "game", ThroughBlack},
        {"switchToState", "game", "roomOne", ThroughLoading},
        {"switchToState", "game", "roomTwo", ThroughLoading},
        {"switchToState", "score", "game", ThroughLoading},
        {"switchToState", "score", "roomOne", ThroughLoading},
        {"switchToState", "score", "roomTwo", ThroughLoading},
        {"back", "settings", "menu", ThroughBlack},
        {"back", "credits", "settings", ThroughBlack},
        {"back", "rooms", "menu", ThroughLoading},
        {"back", "roomOne", "rooms", ThroughLoading},
        {"back", "roomTwo", "rooms", ThroughLoading},
        {"back", "score", "menu", ThroughLoading},
        {"openPoPup", "menu", "exit", PopUp},
        {"openPoPup", "score", "exit", PopUp},
        {"back", "menu", "exit", PopUp},
        {"openPoPup", "menu", "rate", PopUp},
        {"openPoPup", "rooms", "rate", PopUp},
        {"deactivate", "game", "pause", Instant},
        {"back", "game", "pause", Instant},
        // No row of their own: the navigator's instant change.
        {"switchToState", "game", "pause", Instant},
        {"switchToState", "game", "rooms", Instant},
        {"switchToState", "score", "rooms", Instant},
    };
    StubGraph g;
    auto& w = g.w;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.trigger) + " " + r.from + " -> " + r.to);
        g.showOnly(r.from);
        // These two triggers name no target, so the request carries an empty state and the graph
        // has to find it; for them the row's `to` is purely the expected result.
        const bool resolvedByTable =
            std::string(r.trigger) == "back" || std::string(r.trigger) == "deactivate";
        w.request(r.trigger, resolvedByTable ? "" : r.to);
        // Read before settle, while the covering view is still up; afterwards the kinds of change
        // could no longer be told apart. Comparing names rather than enum values makes a failure
        // readable.
        EXPECT_STREQ(AppWorld::changeName(w.changeShown(r.to)), AppWorld::changeName(r.kind));
        w.settle();
        // A pop-up leaves the current screen as it was, so the two outcomes need different checks:
        // the open pop-up's name, or the new current screen with its view on the stage.
        if (w.navigator().getViewState(r.to)->popUp) {
            EXPECT_EQ(w.popUp(), r.to);
            EXPECT_EQ(w.current(), r.from) << "a pop-up opens over the screen";
        } else {
            EXPECT_EQ(w.current(), r.to);
            EXPECT_TRUE(w.navigator().getViewState(r.to)->getView()->stage() != nullptr);
        }
    }
}

TEST(MainView, ShowsTheMenuAtOnceWhenItsAssetsHaveLoadedWithNoScreenBefore) {
    AppWorld w({.width = 192, .height = 256});
    auto main = std::make_shared<MainView>(AppWorld::stubScreens());
    std::vector<std::string> requests;
    // Listens before the view becomes the main view, so that a request made too early would be
    // heard and fail the empty check below.
    platform::events::ScopedListener heard(
        *main, main->addEventListener("switchToState", [&](platform::events::Event& e) {
            requests.push_back(e.as<ViewStateEvent>().state());
        }));
    w.app().setMainView(main);
    EXPECT_TRUE(requests.empty()) << "not before the menu's state has loaded";
    w.rt().runFrames(1);
    // Exactly one request is expected, made by the view itself once a frame has run; the test
    // never asks for the menu.
    ASSERT_EQ(requests, std::vector<std::string>{"menu"});
    ASSERT_NE(main->navigator->currentViewState, nullptr);
    EXPECT_EQ(main->navigator->currentViewState->name, "menu");
    // With no screen before it there is nothing to cover, so neither a black nor a loading view
    // may appear.
    EXPECT_TRUE(w.shown<BlackView>().empty() && w.shown<LoadingView>().empty());
    EXPECT_EQ(w.shown<StubView>().size(), 1u);
    EXPECT_EQ(main->navigator->assetManager.currentState(), main->menuState);
}

TEST(MainView, LoadsAndUnloadsTheBundlesOfEachScreensAssetState) {
    StubGraph g;
    auto& w = g.w;
    auto menu = TextureBundle::get<textures::MenuTextures>();
    auto common = TextureBundle::get<textures::CommonTextures>();
    auto levelCommon = TextureBundle::get<textures::LevelCommonTextures>();
    auto level = TextureBundle::get<textures::LevelTextures>();

    // Kept for comparison: settings must still run on this same state object, which is why going
    // there costs the fades and no loading.
    const auto menuState = w.navigator().assetManager.currentState();
    const double start = w.nowMs();
    w.request("switchToState", "settings");
    EXPECT_EQ(w.shown<BlackView>().size(), 1u);
    w.settle();
    EXPECT_LE(w.nowMs() - start, 650) << "two fades and a frame: nothing to wait for";
    EXPECT_EQ(w.navigator().assetManager.currentState(), menuState);
    EXPECT_TRUE(menu->gameName()->hasStorage());

    w.request("switchToState", "menu");
    w.settle();
    w.request("switchToState", "rooms");
    w.settle();
    // Rooms belongs to another asset state: the menu's textures lose their storage while the level
    // textures gain theirs. The way back below must reverse both.
    EXPECT_FALSE(menu->gameName()->hasStorage());
    EXPECT_TRUE(levelCommon->levelBackground()->hasStorage());
    EXPECT_TRUE(level->levelLock()->hasStorage());

    w.request("switchToState", "menu");
    EXPECT_EQ(w.shown<LoadingView>().size(), 1u);
    w.settle();
    EXPECT_TRUE(menu->gameName()->hasStorage());
    EXPECT_FALSE(levelCommon->levelBackground()->hasStorage());
    EXPECT_FALSE(level->levelLock()->hasStorage());
    EXPECT_TRUE(common->backUpButton()->hasStorage()) << "every state holds the common textures";
}

// A main view of its own, not on the stage: its navigator does nothing, so
// only the music rules answer the requests dispatched on it.
struct MusicWorld {
    // Replaces the world's main view with an empty sprite and clears the recorded audio calls, so
    // the plays counted later come from `main` alone. The clock is noted right after its first
    // "menu" request, which is the zero point for the music's two seconds.
    MusicWorld() {
        w.advance(3000);  // the world's own main view has started its music by now
        w.app().setMainView(std::make_shared<gaming::components::Sprite>());  // the world's main view goes
        w.audio().clearCalls();
        main = std::make_shared<MainView>(AppWorld::stubScreens());
        w.rt().runFrames(1);  // its first "menu"
        firstMs = w.nowMs();
    }
    // Moves to an absolute time after the first "menu", so steps can be written as a timeline.
    // Times have to be given in rising order, since the difference is passed to advance.
    void at(double ms) { w.advance(firstMs + ms - w.nowMs()); }
    void request(const char* state) {
        main->dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, state));
    }
    // Declared before `main`, so the world is destroyed after this object's hold on the main view
    // is gone.
    AppWorld w{{.width = 192, .height = 256}};
    std::shared_ptr<MainView> main;
    double firstMs = 0;
};

TEST(MainView, StartsTheMenuMusicTwoSecondsAfterTheFirstRequestAwayFromPlay) {
    AppWorld w({.width = 192, .height = 256});
    // Stops one millisecond short of the two seconds to show silence; the single millisecond that
    // follows must bring the play.
    w.advance(w.firstMenuMs + 1999 - w.nowMs());
    EXPECT_EQ(w.menuMusicPlays(), 0);
    w.advance(1);
    EXPECT_EQ(w.menuMusicPlays(), 1);
    EXPECT_TRUE(w.menuMusicSounding());
    // The number is the largest signed 32-bit value, in effect endless looping. The spaces around
    // it keep a longer number from matching.
    const std::string loops = " loops 2147483647 ";
    EXPECT_NE(w.audio().calls().back().find(loops), std::string::npos) << w.audio().calls().back();
}

// Each case is a timeline against a new MusicWorld. A request away from play starts a two-second
// wait, and what has been requested by its end decides whether music sounds. With game at 2500,
// roomOne at 3000 and game at 3500, the wait ends around 5000 during play, so the count stays at
// the one play from 2000.
TEST(MainView, DecidesTheMenuMusicWhenEachSwitchIsRequested) {
    struct Step {
        double atMs;        // after the first "menu" (whose music starts at 2000)
        const char* state;  // requested; "-" deactivates, "+" activates
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double checkAtMs;
        int plays;  // from the start
        bool sounding;
    };
    // In the case of four steps, the requests for roomOne at 2900 and 3700 each lead to a play,
    // although a game request lies between them: with the first play at 2000 that makes 3 by 8000.
    // In the case of the return, activation at 6000 plus 2000 falls exactly on the check at 8000.
    const Case cases[] = {
        {"two switches a second apart start one timeout", {{1000, "settings"}}, 5000, 1, true},
        {"game stops it", {{2500, "game"}}, 2500, 1, false},
        {"pause stops it", {{2500, "pause"}}, 2500, 1, false},
        {"game, a list and game again within 2000 ms: silence",
         {{2500, "game"}, {3000, "roomOne"}, {3500, "game"}},
         8000,
         1,
         false},
        {"four steps under 2000 ms: two restarts",
         {{2500, "game"}, {2900, "roomOne"}, {3300, "game"}, {3700, "roomOne"}},
         8000,
         3,
         true},
        {"a timeout firing in the background plays nothing",
         {{2500, "game"}, {3000, "menu"}, {3500, "-"}},
         6000,
         1,
         false},
        {"the return starts the music two seconds later",
         {{2500, "game"}, {3000, "menu"}, {3500, "-"}, {6000, "+"}},
         8000,
         2,
         true},
        {"the return during play starts nothing", {{2500, "game"}, {3000, "-"}, {4000, "+"}}, 8000, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicWorld m;
        for (const Step& s : c.steps) {
            m.at(s.atMs);
            // The two signs act on the application's runtime, not on the main view, so they test
            // how the music rules respond to leaving and returning.
            if (std::string(s.state) == "-")
                m.w.rt().runtime().simulateDeactivate();
            else if (std::string(s.state) == "+")
                m.w.rt().runtime().simulateActivate();
            else
                m.request(s.state);
            m.w.advance(0);
        }
        m.at(c.checkAtMs);
        EXPECT_EQ(m.w.menuMusicPlays(), c.plays);
        EXPECT_EQ(m.w.menuMusicSounding(), c.sounding);
    }
}

TEST(MainView, TheMenuMusicComesBackOnceALostGpuContextHasReturned) {
    // Both orders must end alike, with one more play than before: a return from the background
    // together with a new context must not start the music twice.
    for (const bool inBackground : {true, false}) {
        SCOPED_TRACE(inBackground ? "lost in the background" : "lost while on show");
        AppWorld w({.width = 192, .height = 256});
        w.advance(3000);
        ASSERT_TRUE(w.menuMusicSounding());
        const int plays = w.menuMusicPlays();
        auto& surface = platform::display::GpuSurface::instance();
        // Keeps the context from coming back by itself, so the silence in between can be observed
        // until simulateContextCreate is called.
        surface.holdContextRecreation(true);
        if (inBackground) w.rt().runtime().simulateDeactivate();
        surface.simulateContextLoss();
        if (inBackground) w.rt().runtime().simulateActivate();  // no context: no "activate"
        w.advance(100);
        EXPECT_FALSE(w.menuMusicSounding()) << "its sound went with the context";
        surface.simulateContextCreate();
        // The surface is a shared instance, so the hold has to be lifted before the next round or
        // the next test uses it.
        surface.holdContextRecreation(false);
        w.advance(5000);
        EXPECT_EQ(w.current(), "menu");
        EXPECT_EQ(w.menuMusicPlays(), plays + 1);
        EXPECT_TRUE(w.menuMusicSounding());
    }
}

TEST(MainView, TheBackKeyOnTheMenuOpensTheExitPopUpAndAgainClosesIt) {
    AppWorld w;
    w.back();
    EXPECT_EQ(w.popUp(), "exit");
    auto exit = w.view<dialogs::ExitPopupView>("exit");
    // Read straight after the key press, before settle; once the zoom is over the scale is exactly
    // 1.
    EXPECT_LT(exit->scaleX(), 0.5) << "it zooms in";
    w.settle();
    EXPECT_EQ(exit->scaleX(), 1);
    // The same key closes an open pop-up instead of opening another, and the screen underneath
    // stays the menu.
    w.back();
    EXPECT_EQ(w.popUp(), "");
    EXPECT_EQ(exit->stage(), nullptr);
    EXPECT_EQ(w.current(), "menu");
}

TEST(MainView, PlayLeadsToTheRoomListBehindTheLoadingViewAndTheBackKeyLeadsHome) {
    AppWorld w;
    w.advance(3000);  // the menu music has started
    // The count is compared at the end: an equal number together with sounding music shows that it
    // was neither stopped nor started again on the way to the room list and back.
    const int plays = w.menuMusicPlays();
    auto menuTextures = TextureBundle::get<textures::MenuTextures>();
    w.tap(*AppWorld::button(*w.view<MenuView>("menu"), menuTextures->playUpButton()));
    EXPECT_STREQ(AppWorld::changeName(w.changeShown("rooms")), "through loading");
    auto loading = AppWorld::find<TextField>(*w.shown<LoadingView>().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->textLocalized(), "Loading.");
    w.settle();
    EXPECT_EQ(w.current(), "rooms");
    EXPECT_NE(w.view<RoomsView>("rooms")->stage(), nullptr);
    // The menu's bundle is released once the room list is up, and the way home has to load it
    // again, which is why both directions go through the loading view.
    EXPECT_FALSE(menuTextures->gameName()->hasStorage());

    w.back();
    EXPECT_STREQ(AppWorld::changeName(w.changeShown("menu")), "through loading");
    w.settle();
    EXPECT_EQ(w.current(), "menu");
    EXPECT_TRUE(menuTextures->gameName()->hasStorage());
    w.advance(3000);
    EXPECT_EQ(w.menuMusicPlays(), plays) << "the music plays on through the screens around the menu";
    EXPECT_TRUE(w.menuMusicSounding());
}

// How many pixels of the stage, one in four on each axis, are not black.
int litPixels(AppWorld& w) {
    // Draws first, so that the pixels read show the current state of the stage and not an earlier
    // frame.
    w.rt().display().renderNow();
    auto shot = w.rt().display().readPixels({0, 0, 384, 512});
    // The grid has 96 x 128 = 12288 samples, so the tests' limit of 1000 asks for about 8 percent
    // of them to be lit. 0xFF000000 is opaque black.
    int count = 0;
    for (int y = 0; y < shot->height(); y += 4)
        for (int x = 0; x < shot->width(); x += 4) count += shot->pixel(x, y) != 0xFF000000;
    return count;
}

TEST(MainView, CoversTheScreenWhileItsAssetsLoadAgainAfterAReturnOrAContextLoss) {
    AppWorld w;
    auto& nav = w.navigator();
    ASSERT_NE(nav.hibernateView, nullptr);
    EXPECT_GT(litPixels(w), 1000) << "the menu";

    // Leaving and returning with the context intact brings up the hibernate view, which sits in
    // the main view above the menu until the bundles are back.
    w.rt().runtime().simulateDeactivate();
    w.rt().runtime().simulateActivate();
    w.advance(0);
    EXPECT_EQ(nav.hibernateView->parent(), &w.mainView());
    EXPECT_EQ(w.shown<LoadingView>().back(), nav.hibernateView) << "over the menu";
    w.advance(100);
    EXPECT_EQ(nav.hibernateView->parent(), nullptr) << "gone once the menu's bundles are loaded";

    auto& surface = platform::display::GpuSurface::instance();
    // Holding the context back gives the test time to look at the second cover, the lost-context
    // view, which must fill the 384 x 512 stage and leave no lit sample.
    surface.holdContextRecreation(true);
    surface.simulateContextLoss();
    w.rt().runFrames(1);
    ASSERT_NE(nav.lostContextView, nullptr);
    EXPECT_NE(nav.lostContextView->parent(), nullptr);
    EXPECT_EQ(nav.lostContextView->width(), 384);
    EXPECT_EQ(nav.lostContextView->height(), 512);
    EXPECT_EQ(litPixels(w), 0) << "black over everything";
    surface.simulateContextCreate();
    // Steps in 5 ms and stops as soon as the cover has gone; the limit of 5000 ms ends the wait if
    // it never goes, and the next check then fails.
    for (int ms = 0; ms < 5000 && nav.lostContextView->parent(); ms += 5) w.advance(5);
    EXPECT_EQ(nav.lostContextView->parent(), nullptr);
    EXPECT_GT(litPixels(w), 1000) << "the menu, drawn again";
    EXPECT_EQ(w.current(), "menu");
    surface.holdContextRecreation(false);
}

TEST(MainView, WalksFromTheMenuThroughSettingsAndCreditsAndKeepsTheChoicesAfterAnExit) {
    // Outlives the first world, so that the second one can be opened on the same storage
    // directory.
    std::string storage;
    {
        AppWorld w;
        storage = w.rt().storageDir();
        auto menuTextures = TextureBundle::get<textures::MenuTextures>();
        auto common = TextureBundle::get<textures::CommonTextures>();
        // An ASSERT returns from the function it stands in, here just the lambda: a missing button
        // is reported without being tapped, and the test itself goes on.
        auto tapAndSettle = [&](const std::shared_ptr<Button>& button) {
            ASSERT_NE(button, nullptr);
            w.tap(*button);
            w.settle();
        };

        auto menu = w.view<MenuView>("menu");
        tapAndSettle(AppWorld::button(*menu, menuTextures->settingsUpButton()));
        ASSERT_EQ(w.current(), "settings");
        auto settings = w.view<SettingsView>("settings");
        // Both toggles start unmuted, so one tap on each mutes it. Buttons are looked up by their
        // picture, not by position.
        tapAndSettle(AppWorld::button(*settings, menuTextures->soundOnUpButton()));
        tapAndSettle(AppWorld::button(*settings, menuTextures->sfxOnUpButton()));
        tapAndSettle(AppWorld::button(*settings, menuTextures->langRuUpButton()));
        w.advance(100);  // the Russian table is read
        EXPECT_TRUE(w.model().muteSounds());
        EXPECT_TRUE(w.model().muteMusic());
        EXPECT_EQ(w.model().locale, "ru");

        tapAndSettle(AppWorld::button(*settings, menuTextures->creditsUpButton()));
        ASSERT_EQ(w.current(), "credits");
        auto credits = w.view<CreditsView>("credits");
        auto text = AppWorld::find<TextField>(*credits);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textLocalized(),
                  gaming::locale::LocaleManager::getInstance()->localize("${credits}"));
        EXPECT_NE(text->textLocalized().find("****"), std::string::npos);
        // Eight line breaks make nine lines of credits.
        EXPECT_EQ(std::count(text->textLocalized().begin(), text->textLocalized().end(), '\n'), 8);

        tapAndSettle(AppWorld::button(*credits, common->backUpButton()));
        EXPECT_EQ(w.current(), "settings");
        tapAndSettle(AppWorld::button(*settings, common->backUpButton()));
        EXPECT_EQ(w.current(), "menu");

        // Opens the exit pop-up twice: the back key must dismiss it without leaving, and the
        // confirm button must then end the run.
        tapAndSettle(AppWorld::button(*menu, menuTextures->closeUpButton()));
        EXPECT_EQ(w.popUp(), "exit");
        w.back();
        EXPECT_EQ(w.popUp(), "");
        tapAndSettle(AppWorld::button(*menu, menuTextures->closeUpButton()));
        auto exit = w.view<dialogs::ExitPopupView>("exit");
        tapAndSettle(AppWorld::button(*exit, common->confirmUpButton()));
        EXPECT_TRUE(w.rt().loop().exiting());

        platform::runtime::KeyValueStore::resetForTests();  // read the file, as the next run will
        const auto stored = platform::runtime::KeyValueStore::open("brambletap2013")->data();
        EXPECT_EQ(stored["muteSounds"], true);
        EXPECT_EQ(stored["muteMusic"], true);
        EXPECT_EQ(stored["locale"], "ru");
    }

    // The next run starts with them.
    AppWorld next({.storageDir = storage});
    EXPECT_EQ(gaming::locale::LocaleManager::getInstance()->currentBundle()->locale(), "ru");
    EXPECT_EQ(emberlith::core::Emberlith::current()->audioMixer()->sfxVolume(), 0);
    next.advance(1100);  // the music's fade at the load
    EXPECT_EQ(emberlith::core::Emberlith::current()->audioMixer()->musicVolume(), 0);
    next.request(ViewStateEvent::SWITCH_TO_STATE, "settings");
    next.settle();
    auto settings = next.view<SettingsView>("settings");
    auto menuTextures = TextureBundle::get<textures::MenuTextures>();
    for (const auto& picture :
         {menuTextures->soundOnUpButton(), menuTextures->sfxOnUpButton(), menuTextures->langRuUpButton()}) {
        // Finds each toggle by its upStateNormal picture and then checks `selected`, so the
        // restored choices must show in the settings screen as well as in the model and the mixer.
        auto toggle = AppWorld::find<gaming::components::ToggleButton>(
            *settings,
            [&picture](const gaming::components::ToggleButton& b) { return b.upStateNormal == picture; });
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->selected());
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views
