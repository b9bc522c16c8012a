/*
 * Tests the pause pop-up at two levels. Paused puts the real pop-up over a stub play screen, which
 * keeps the checks of openers, buttons and screen changes apart from the play itself, while
 * Playing walks through the real screens so that the countdown and the candy counter can be read.
 * In both, the pop-up is opened by the back key, by sending the application to the background or,
 * over the stub, by a view-state request. The model's pause flag is the state shared by the pop-up
 * and the play screen: opening sets it, continuing clears it, and after a restart it stays set
 * until the play screen arrives again.
 */
#include "game/views/dialogs/PausePopUpView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/textures/GameTextures.h"
#include "game/views/AppWorld.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::dialogs {
namespace {

using emberlith::core::textures::TextureBundle;
using gaming::events::ViewStateEvent;
using test::AppWorld;
using Change = AppWorld::Change;

// Play over a stand-in play screen: the pause pop-up is the real one.
struct Paused {
    // The level is selected and the screens are installed before "game" is requested, so that the
    // request already leads to the stub play screen with a level behind it.
    explicit Paused(const std::string& roomId = "roomOne") {
        auto screens = AppWorld::stubScreens();
        screens.pause = gaming::navigation::viewClass<PausePopUpView>();
        w.selectLevel(roomId);
        w.useScreens(screens);
        w.request(ViewStateEvent::SWITCH_TO_STATE, "game");
        w.settle();
        // The play screen's assets, which the pop-up's pictures come from.
        auto game = TextureBundle::get<textures::GameTextures>();
        // Assets arrive while time runs, so this steps 1 ms at a time, for at most 5000 steps, and
        // stops once the promotion picture has its pixels. The picture itself may still be null,
        // hence the test before hasStorage(). Looking for a button by its picture needs these
        // textures.
        for (int ms = 0; ms < 5000 && !(game->pauseAd() && game->pauseAd()->hasStorage()); ++ms) w.advance(1);
        EXPECT_EQ(w.current(), "game");
    }
    // A failed assertion leaves only this method, not the calling test, and view then stays null.
    void open() {
        w.back();
        ASSERT_EQ(w.popUp(), "pause");
        view = w.view<PausePopUpView>("pause");
    }
    // The picture is named by a pointer to a member function of the texture bundle, which is
    // called here to get the texture that identifies the button. It needs view to be set, by
    // open() or by the test.
    std::shared_ptr<gaming::components::Button> button(
        std::shared_ptr<platform::display::Texture> (textures::GameTextures::*picture)()) {
        return AppWorld::button(*view, (*TextureBundle::get<textures::GameTextures>().*picture)());
    }
    bool paused() { return w.model().pause->value(); }
    // Looked up through the model on each call, so it follows whatever room and level are selected
    // at that moment.
    std::shared_ptr<model::Level> level() {
        return w.model().selectedRoom->valueAs<model::Room>()->selectedLevel->valueAs<model::Level>();
    }

    // Declared before view, so that the view's pointer is released before the world is torn down.
    AppWorld w{{.width = 192, .height = 256}};
    std::shared_ptr<PausePopUpView> view;
};

TEST(PausePopUpView, OpensAtOnceDuringPlayAndHoldsThePauseFlagUntilContinueOrTheBackKey) {
    enum class Opener { BackKey, Background, PauseButton };
    struct Case {
        const char* name;
        Opener opener;
        bool closeByBack;
    };
    const Case cases[] = {
        {"back key, then continue", Opener::BackKey, false},
        {"back key, then back key", Opener::BackKey, true},
        {"background, then continue", Opener::Background, false},
        {"pause button, then back key", Opener::PauseButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case: the pause flag and the pop-up start from scratch, whatever
        // the case before did.
        Paused p;
        auto& w = p.w;
        switch (c.opener) {
            case Opener::BackKey:
                w.back();
                break;
            case Opener::Background:
                w.rt().runtime().simulateDeactivate();
                break;
            case Opener::PauseButton:
                w.request(ViewStateEvent::SWITCH_TO_STATE, "pause");
                break;
        }
        // No time passes in this step, so a pop-up that needed a transition could not be up yet.
        w.advance(0);
        ASSERT_EQ(w.popUp(), "pause");
        EXPECT_STREQ(AppWorld::changeName(w.changeShown("pause")), "instant");
        EXPECT_TRUE(p.paused());
        // Coming back to the foreground must not resume play by itself; 3 s are given for a late
        // resume to show.
        if (c.opener == Opener::Background) {
            w.rt().runtime().simulateActivate();
            w.advance(3000);
            EXPECT_EQ(w.popUp(), "pause");
            EXPECT_TRUE(p.paused()) << "the return leaves play paused";
        }
        p.view = w.view<PausePopUpView>("pause");
        if (c.closeByBack)
            w.back();
        else
            w.tap(*p.button(&textures::GameTextures::continueUpButton));
        EXPECT_EQ(w.popUp(), "");
        EXPECT_FALSE(p.paused());
        EXPECT_EQ(w.current(), "game");
        // The view outlives its closing only because p.view holds it; having no stage shows that
        // it was really taken off.
        EXPECT_EQ(p.view->stage(), nullptr);
    }
}

TEST(PausePopUpView, RestartStartsTheLevelAgainAndPlaysThePlayScreenAgainThroughBlack) {
    Paused p("roomTwo");
    auto& w = p.w;
    auto game = w.view<test::StubView>("game");
    // The same stub object is used again after the restart, so its arrivals are compared with this
    // count, not with a fixed number.
    const int arrivals = game->arrivals;
    // Gives the restart something to undo: on an untouched level the checks for an incomplete
    // level without opened parts would pass with no reset at all.
    p.level()->completed->setValue(true);
    p.level()->openPart(p.level()->parts.at(0));
    p.open();

    w.tap(*p.button(&textures::GameTextures::restartUpButton));
    EXPECT_FALSE(p.level()->completed->value());
    EXPECT_TRUE(p.level()->openedParts.empty());
    EXPECT_EQ(w.popUp(), "");
    EXPECT_STREQ(AppWorld::changeName(w.changeShown("game")), "through black");
    // The flag outlasts the pop-up here, unlike after continue: play must not run while the screen
    // is still changing through black.
    EXPECT_TRUE(p.paused()) << "until the play screen is on the stage again";
    w.settle();
    EXPECT_EQ(w.current(), "game");
    EXPECT_EQ(game->arrivals, arrivals + 1);
    EXPECT_EQ(w.model().selectedRoom->valueAs<model::Room>()->uid, "roomTwo");
}

// The target follows the room's name and not its uid: the selected room is "roomTwo" in each case,
// yet the name "2013" leads to "roomOne". A name without a level list, such as "xyz", falls back
// to "rooms" and gets there without a loading screen.
TEST(PausePopUpView, MenuLeadsToTheLevelListOfTheRoomByItsName) {
    struct Case {
        const char* roomName;
        const char* target;
        Change change;
    };
    for (Case c : {Case{"2013", "roomOne", Change::ThroughLoading},
                   Case{"2014", "roomTwo", Change::ThroughLoading}, Case{"xyz", "rooms", Change::Instant}}) {
        SCOPED_TRACE(c.roomName);
        Paused p("roomTwo");
        // Only the name is overwritten, and before the pop-up opens; the uid stays "roomTwo".
        p.w.model().selectedRoom->valueAs<model::Room>()->name = c.roomName;
        p.open();
        p.w.tap(*p.button(&textures::GameTextures::menuUpButton));
        EXPECT_EQ(p.w.popUp(), "");
        EXPECT_STREQ(AppWorld::changeName(p.w.changeShown(c.target)), AppWorld::changeName(c.change));
        p.w.settle();
        EXPECT_EQ(p.w.current(), c.target);
        EXPECT_TRUE(p.paused()) << "the play screen clears it at the next play";
    }
}

TEST(PausePopUpView, ATouchBegunOnThePromotionOpensItsStorePageWhereverItEndsAndPlayStaysPaused) {
    Paused p;
    p.open();
    // The promotion is told from the other pictures of the pop-up by its texture, since it is an
    // image and not a button with an up picture.
    auto promotion =
        AppWorld::find<gaming::components::Image>(*p.view, [](const gaming::components::Image& i) {
            return i.baseTexture == TextureBundle::get<textures::GameTextures>()->pauseAd();
        });
    ASSERT_NE(promotion, nullptr);
    for (bool slideOff : {true, false}) {
        SCOPED_TRACE(slideOff ? "ending off the picture" : "ending on it");
        // Both records are emptied for each pass, so that the counts of one page and one click
        // belong to this touch alone.
        p.w.rt().browser().clear();
        p.w.audio().clearCalls();
        if (slideOff)
            p.w.slideOff(*promotion, 2, 250);
        else
            p.w.tap(*promotion);
        ASSERT_EQ(p.w.rt().browser().opened().size(), 1u);
        EXPECT_EQ(p.w.rt().browser().opened()[0].first, consts::AppConsts::AD_PAUSE_URL);
        EXPECT_EQ(p.w.rt().browser().opened()[0].second, "_blank");
        const auto& calls = p.w.audio().calls();
        // The space after the name keeps out any other sound whose name merely begins the same
        // way.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call.starts_with("play clickSound "); }),
                  1);
        // The pop-up stays open after the first touch, which is also what lets the second pass use
        // the same picture.
        EXPECT_EQ(p.w.popUp(), "pause");
        EXPECT_TRUE(p.paused());
    }
}

// The real play screen of the first level of "2013", reached as the player
// reaches it, with the hints already seen (a hint would hold the clock too).
struct Playing {
    Playing() {
        for (std::size_t i = 0; i < w.model().showHelp.size(); ++i) w.model().showHelp[i] = false;
        w.selectLevel("roomOne");
        // Each screen settles before the next is requested, so the loading on the way has ended
        // when the play screen is fetched.
        for (const char* state : {"rooms", "roomOne", "game"}) {
            w.request(ViewStateEvent::SWITCH_TO_STATE, state);
            w.settle(20000);
        }
        EXPECT_EQ(w.current(), "game");
        play = w.view<GameView>("game");
    }
    // The countdown ("Time: 59:5") and the candy counter ("00") as shown.
    std::string countdown() {
        // The labels are told apart by their text alone: the one that begins with "Time" is the
        // countdown. A label that is not found gives "(none)", so a comparison fails instead of a
        // null pointer being followed.
        auto label = AppWorld::find<gaming::components::TextField>(
            *play,
            [](const gaming::components::TextField& t) { return t.textLocalized().starts_with("Time"); });
        return label ? label->textLocalized() : "(none)";
    }
    std::string candies() {
        // Takes a text field that does not begin with "Time", so it relies on the candy counter
        // being the one found among the rest.
        auto label = AppWorld::find<gaming::components::TextField>(
            *play,
            [](const gaming::components::TextField& t) { return !t.textLocalized().starts_with("Time"); });
        return label ? label->textLocalized() : "(none)";
    }
    // Fetches the pop-up from the world on each call, so it must be open at that moment; a pointer
    // from an earlier opening would name a closed view.
    std::shared_ptr<gaming::components::Button> pauseButton(
        std::shared_ptr<platform::display::Texture> (textures::GameTextures::*picture)()) {
        return AppWorld::button(*w.view<PausePopUpView>("pause"),
                                (*TextureBundle::get<textures::GameTextures>().*picture)());
    }

    AppWorld w{{.width = 192, .height = 256}};
    std::shared_ptr<GameView> play;
};

TEST(PausePopUpView, HoldsTheCountdownOfAPlayUntilContinueOrTheBackKeyAndRestartPlaysItAfresh) {
    Playing p;
    auto& w = p.w;
    // The text at the very start of the play, kept to recognise a restarted countdown later.
    const std::string full = p.countdown();
    w.advance(1000);
    ASSERT_NE(p.countdown(), full) << "the countdown runs";

    // Both passes use one play, so the second pause begins from a countdown that has already been
    // held and released once.
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "the back key" : "continue");
        w.back();
        ASSERT_EQ(w.popUp(), "pause");
        const std::string held = p.countdown();
        // Five times the second that was enough to change the text above, so a countdown that
        // still ran would show.
        w.advance(5000);
        EXPECT_EQ(p.countdown(), held);
        if (byBack)
            w.back();
        else
            w.tap(*p.pauseButton(&textures::GameTextures::continueUpButton));
        EXPECT_EQ(w.popUp(), "");
        // Compared before any further time is given: the 5 s under the pause must not be taken off
        // in one piece on closing.
        EXPECT_EQ(p.countdown(), held);
        w.advance(500);
        EXPECT_NE(p.countdown(), held) << "it goes on from where it stood";
    }

    w.rt().runtime().simulateDeactivate();
    w.advance(0);
    ASSERT_EQ(w.popUp(), "pause");
    w.rt().runtime().simulateActivate();
    w.advance(2000);
    w.tap(*p.pauseButton(&textures::GameTextures::restartUpButton));
    EXPECT_STREQ(AppWorld::changeName(w.changeShown("game")), "through black");
    w.settle();
    EXPECT_EQ(w.current(), "game");
    // About 2 s of play were used up before the restart, 1000 ms and twice 500 ms, so the full
    // text can only come from a countdown set anew.
    EXPECT_EQ(p.countdown(), full);
    EXPECT_EQ(p.candies(), "00");
    EXPECT_FALSE(w.model().pause->value()) << "the play screen's arrival cleared it";
    w.advance(1000);
    EXPECT_NE(p.countdown(), full);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::dialogs
