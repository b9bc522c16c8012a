/*
 * Checks how a ViewNavigator chooses and runs the change of view that a trigger asks for. The
 * tests send triggers to the container in a NavigatorWorld, let frames pass where a transition
 * takes time, then compare the container's children, the current state, the top pop-up and the
 * journal of view events. Transitions of the local recording type write to one list as they play,
 * which shows whether a table row, the default transition or nothing served a trigger. Later tests
 * add asset states, loss of the GPU context and view handlers that interfere with a change.
 */
#include "framework/gaming/navigation/ViewNavigator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/gaming/events/SystemEvent.h"
#include "framework/gaming/navigation/NavigatorWorld.h"
#include "framework/gaming/transitions/BasicTransition.h"
#include "framework/gaming/transitions/LoadingTransition.h"
#include "framework/gaming/transitions/ParallelFadeTransition.h"
#include "framework/gaming/transitions/PopUpTransition.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/KeyboardEvent.h"
#include "support/LogCapture.h"

namespace corvath::gaming::navigation::test {
namespace {

using platform::display::GpuSurface;
using platform::runtime::KeyboardEvent;
using transitions::BasicTransition;
using transitions::LoadingTransition;
using transitions::ParallelFadeTransition;
using transitions::PopUpTransition;

// An instant transition that notes its name when it plays.
class Named : public BasicTransition {
public:
    Named(std::string name, std::string trigger, std::string from, std::string to, Names& played)
        : BasicTransition(std::move(trigger), std::move(from), std::move(to)),
          name(std::move(name)),
          played(played) {}
    // The name is noted before the base switches the views, so the list gives the order in which
    // transitions began.
    void play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback,
              transitions::Values args) override {
        played.push_back(name);
        BasicTransition::play(std::move(from), std::move(to), std::move(callback), std::move(args));
    }
    std::string name;
    Names& played;
};

class ViewNavigatorTest : public ::testing::Test {
protected:
    // Full-screen states a, b, c and pop-ups p, q; the default transition is noted as "default".
    ViewNavigatorTest() {
        auto& n = *w.navigator;
        n.addView(w.view("a", RED), "a");
        n.addView(w.view("b", GREEN), "b");
        n.addView(w.view("c", BLUE), "c");
        n.addPopUpView(w.view("p"), "p");
        n.addPopUpView(w.view("q"), "q");
        // Serves changes for which the search finds no row, so a test can tell a missed row from a
        // played one.
        n.basicTransition = std::make_shared<Named>("default", "default", "*", "*", played);
    }
    // Rows are searched in the order they were added, so the order of these calls matters.
    void row(const std::string& name, const std::string& trigger, const std::string& from,
             const std::string& to) {
        w.navigator->addTransition(std::make_shared<Named>(name, trigger, from, to, played));
    }
    // Stays at the screen while pop-ups lie over it; "-" stands for no state.
    std::string current() {
        return w.navigator->currentViewState ? w.navigator->currentViewState->name : "-";
    }
    std::string popUp() {
        auto p = w.navigator->currentPopUpState();
        return p ? p->name : "-";
    }

    NavigatorWorld w;
    Names played;
};

// Each step starts from the state the one before it left, so their order matters. Step 2 leaves b,
// where rows 2 and 3 both fit, and row 2 wins as the earlier one; step 4 goes from b to a, which
// no exact row covers, so wildcard row 5 serves it.
TEST_F(ViewNavigatorTest, TheTableIsSearchedInOrderWithWildcardsOnlyWhereASearchAsksForThem) {
    row("1", "switchToState", "a", "b");
    row("2", "back", "b", "a");
    row("3", "back", "b", "c");
    row("4", "openPoPup", "*", "p");
    row("5", "switchToState", "*", "*");
    row("1 again", "switchToState", "a", "b");
    struct Step {
        const char* trigger;
        const char* state;
        const char* plays;  // "" for none
        const char* current;
        const char* popUp;
    };
    const Step steps[] = {
        {"switchToState", "b", "default", "b", "-"},  // no current state: (5) is not looked up
        {"back", "", "2", "a", "-"},                  // resolved by the first "back" row from b
        {"switchToState", "b", "1", "b", "-"},        // the first of two equal rows
        {"switchToState", "a", "5", "a", "-"},
        {"openPoPup", "p", "4", "a", "p"},
        {"back", "", "", "a", "-"},  // closes the pop-up; no transition
        {"switchToState", "c", "5", "c", "-"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.trigger) + " " + s.state);
        played.clear();
        w.send(s.trigger, s.state);
        EXPECT_EQ(played, *s.plays ? Names{s.plays} : Names{});
        EXPECT_EQ(current(), s.current);
        EXPECT_EQ(popUp(), s.popUp);
    }
}

// With no current state there is nothing to match a row's `from`, so "a to b" is out, and "any to
// any" is passed over although it stands before "any to b" in the table.
TEST_F(ViewNavigatorTest, TheFirstChangeCanUseOnlyARowFromAnyStateToItsTarget) {
    row("a to b", "switchToState", "a", "b");
    row("any to any", "switchToState", "*", "*");
    row("any to b", "switchToState", "*", "b");
    w.switchTo("b");
    EXPECT_EQ(played, Names{"any to b"});
}

// A trigger can lead nowhere through an unknown name, the lack of a row from the current state, or
// a row whose target is the wildcard and so names no state. Nothing is logged for these, unlike a
// request to close a pop-up that is not open.
TEST_F(ViewNavigatorTest, TriggersThatNameOrResolveToNothingChangeNothingSilently) {
    support::LogCapture log;
    row("back from c", "back", "c", "a");
    row("to any", "deactivate", "a", "*");
    w.send("back");  // no current state yet
    w.switchTo("a");
    played.clear();
    struct Case {
        const char* trigger;
        const char* state;
    };
    for (const Case c : {Case{"switchToState", "nowhere"}, Case{"openPoPup", "nowhere"}, Case{"back", ""},
                         Case{"deactivate", ""}, Case{"activate", ""}}) {
        SCOPED_TRACE(std::string(c.trigger) + " " + c.state);
        w.send(c.trigger, c.state);
        EXPECT_TRUE(played.empty());
        EXPECT_EQ(current(), "a");
        EXPECT_EQ(w.children(), Names{"a"});
    }
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

// Registration by addView or addPopUpView decides how a state is shown, not the trigger's word. A
// pop-up leaves the screen current beneath it, with the cover between them.
TEST_F(ViewNavigatorTest, TheKindOfTheTargetDecidesBetweenPopUpAndScreen) {
    w.switchTo("a");
    w.switchTo("p");  // a pop-up named by "switchToState"
    EXPECT_EQ(w.children(), (Names{"a", "cover", "p"}));
    EXPECT_EQ(current(), "a");
    EXPECT_EQ(popUp(), "p");

    // Drops the events of opening p; the `true` given to heard() below asks for stage events as
    // well as navigator events.
    w.journal.clear();
    w.open("b");  // a screen named by "openPoPup": the pop-up and its cover go first
    EXPECT_EQ(w.children(), Names{"b"});
    EXPECT_EQ(current(), "b");
    EXPECT_EQ(popUp(), "-");
    EXPECT_EQ(w.heard("p", true), Names{"p:removedFromStage"}) << "a pop-up closes without ViewEvents";
}

// A switch to the current screen is a full change: the view's three removal events all come before
// the three for its return.
TEST_F(ViewNavigatorTest, SwitchingToTheCurrentStateRemovesAndAddsItsViewAgain) {
    w.switchTo("a");
    w.journal.clear();
    w.switchTo("a");
    EXPECT_EQ(w.heard("a", true),
              (Names{"a:removedFromStage", "a:removingFromNavigator", "a:removedFromNavigator",
                     "a:addedToStage", "a:addingToNavigator", "a:addedToNavigator"}));
    EXPECT_EQ(w.children(), Names{"a"});
}

// One cover is kept directly below the top pop-up, so it moves as pop-ups open and close. While
// one is open, "back" closes it without using the table, and the row from a plays only on the
// third "back".
TEST_F(ViewNavigatorTest, PopUpsStackAndBackClosesTheTopOneWithTheCoverMovingUnderTheNext) {
    row("back from a", "back", "a", "b");
    w.switchTo("a");
    w.open("p");
    w.open("q");
    EXPECT_EQ(w.children(), (Names{"a", "p", "cover", "q"}));
    played.clear();

    w.send("back");
    EXPECT_EQ(w.children(), (Names{"a", "cover", "p"}));
    EXPECT_EQ(popUp(), "p");
    w.send("back");
    EXPECT_EQ(w.children(), Names{"a"});
    EXPECT_TRUE(played.empty()) << "back only closed pop-ups";

    w.send("back");
    EXPECT_EQ(played, Names{"back from a"});
}

// The names are a screen, a pop-up that is not open, an unknown name and an empty one; each
// request logs one line and leaves p open.
TEST_F(ViewNavigatorTest, ClosingAnythingButAnOpenPopUpLogsAndChangesNothing) {
    w.switchTo("a");
    w.open("p");
    for (const char* name : {"a", "q", "nowhere", ""}) {
        SCOPED_TRACE(name);
        support::LogCapture log;
        w.close(name);
        EXPECT_EQ(w.children(), (Names{"a", "cover", "p"}));
        EXPECT_EQ(popUp(), "p");
        EXPECT_EQ(log.lines().size(), 1u) << log.text();
    }
    w.close("p");
    EXPECT_EQ(w.children(), Names{"a"});
}

// Neither p, lying beneath q, nor q on top is opened twice: nothing plays and the stacking order
// stays, whichever trigger is used.
TEST_F(ViewNavigatorTest, OpeningAPopUpThatIsOpenDoesNothing) {
    w.switchTo("a");
    w.open("p");
    w.open("q");
    played.clear();
    w.open("p");
    w.switchTo("q");
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(w.children(), (Names{"a", "p", "cover", "q"}));
}

// At most one request waits during a change, and a later one replaces it only if it could have an
// effect. Here a takes the place of c, while "nowhere" and a "deactivate" without a row leave a
// waiting. The fade ends on frame 4 + 11 + 1 = 16, and the switch to a plays on that same frame.
TEST_F(ViewNavigatorTest, ARequestDuringAChangeWaitsForItAndTheLastOneThatWouldChangeSomethingWins) {
    auto fade = std::make_shared<ParallelFadeTransition>("switchToState", "a", "b");
    fade->duration = 250;  // 16 frames
    w.navigator->addTransition(fade);
    w.switchTo("a");
    w.switchTo("b");
    played.clear();
    w.frames(4);

    w.switchTo("c");
    w.switchTo("a");
    w.switchTo("nowhere");  // would change nothing: a stays the one waiting
    w.send("deactivate");
    EXPECT_EQ(current(), "b");
    EXPECT_TRUE(w.navigator->isChanging());
    // After 4 of 16 frames the incoming view has reached 4 / 16 = 0.25.
    EXPECT_EQ(w.viewOf("b")->alpha(), 0.25) << "the fade runs undisturbed";

    w.frames(11);
    EXPECT_TRUE(played.empty());
    w.frames(1);
    EXPECT_EQ(played, Names{"default"});
    EXPECT_EQ(current(), "a");
    EXPECT_EQ(w.children(), Names{"a"});
    // The request for c was replaced before its turn, so its view was never built.
    EXPECT_EQ(w.built["c"], 0);
    EXPECT_FALSE(w.navigator->isChanging());
}

// A back key pressed on the stage becomes a "back" event on the container, and the navigator
// prevents the key's default to mark it as handled. It leaves the key alone if an earlier listener
// has prevented it or the container is off the stage.
TEST_F(ViewNavigatorTest, TheBackKeyBecomesTheTriggerBackOnlyWhenNothingHandledItAndTheNavigatorShows) {
    int backs = 0;
    (void)w.main->addEventListener("back", [&](platform::display::Event&) { ++backs; });
    auto& stage = w.rt.stage();
    struct Case {
        const char* name;
        std::int32_t keyCode;
        bool preventedEarlier;
        bool containerShown;
        bool back;
    };
    const Case cases[] = {
        {"the back key", KeyboardEvent::BACK, false, true, true},
        {"another key", 65, false, true, false},
        {"already prevented", KeyboardEvent::BACK, true, true, false},
        {"container off the stage", KeyboardEvent::BACK, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backs = 0;
        // Declared outside the `if` so that the listener lasts until the end of this case; its
        // priority of 100 lets it run before the navigator sees the key.
        platform::events::ScopedListener earlier;
        if (c.preventedEarlier)
            earlier = platform::events::ScopedListener(
                stage,
                stage.addEventListener(
                    KeyboardEvent::KEY_DOWN, [](platform::events::Event& e) { e.preventDefault(); }, 100));
        // Fetched before the removal, after which the container has no parent to ask for.
        auto root = w.main->parent();
        if (!c.containerShown) root->removeChild(w.main.get());
        KeyboardEvent key(c.keyCode);
        stage.dispatchEvent(key);
        EXPECT_EQ(backs, c.back ? 1 : 0);
        EXPECT_EQ(key.isDefaultPrevented(), c.back || c.preventedEarlier);
        if (!c.containerShown) root->addChild(w.main);
    }
}

// A trigger counts only on the container the navigator was last given, and only while that
// container is on the stage. After setContainer() an event on the old one has no effect, though it
// is still on the stage.
TEST_F(ViewNavigatorTest, OnlyANavigatorWhoseContainerIsOnTheStageHandlesTriggers) {
    w.switchTo("a");
    auto root = w.main->parent();
    root->removeChild(w.main.get());
    w.switchTo("b");
    EXPECT_EQ(current(), "a");
    root->addChild(w.main);
    w.switchTo("b");
    EXPECT_EQ(current(), "b");

    auto other = std::make_shared<components::Sprite>();
    root->addChild(other);
    w.navigator->setContainer(other.get());
    w.switchTo("c");  // on the old container
    EXPECT_EQ(current(), "b");
    other->dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, "c"));
    EXPECT_EQ(current(), "c");
    EXPECT_EQ(w.viewOf("c")->parent(), other.get());
    // setContainer() takes a raw pointer and `other` is local to this test, so the navigator is
    // pointed back at the world's container before teardown.
    w.navigator->setContainer(w.main.get());
}

// b is replaced before its first showing, so its first factory never runs. Children are listed by
// the names of their views, hence "other" for the state "b".
TEST_F(ViewNavigatorTest, RegisteringANameAgainReplacesTheState) {
    w.switchTo("a");
    w.navigator->addView(w.view("other", BLUE), "b");
    w.switchTo("b");
    EXPECT_EQ(w.children(), Names{"other"});
    EXPECT_EQ(w.built["b"], 0);
}

// A switch between screens keeps a bundle that both need, here Common, and unloads the rest of the
// old screen's. A pop-up's own bundles are held only while it is open, so two rounds of opening
// and closing p give two unloads of PopUpOnly.
TEST_F(ViewNavigatorTest, AScreenSwitchesTheAssetStateWhileAPopUpOnlyAddsItsOwnBundles) {
    auto& n = *w.navigator;
    auto screenA = w.state("screenA", {"Common", "MenuOnly"});
    auto screenB = w.state("screenB", {"Common", "GameOnly"});
    n.addView(w.view("a"), "a", screenA);
    n.addView(w.view("b"), "b", screenB);
    n.addPopUpView(w.view("p"), "p", w.state("popUp", {"Common", "PopUpOnly"}));
    n.addPopUpView(w.view("q"), "q");  // no asset state of its own
    w.switchTo("a");
    w.finish("Common");
    w.finish("MenuOnly");

    w.open("p");
    EXPECT_EQ(w.log("PopUpOnly").loads, 1);
    EXPECT_EQ(w.log("MenuOnly").unloads, 0) << "the screen beneath keeps its bundles";
    EXPECT_EQ(n.assetManager.currentState(), screenA);
    w.open("q");
    w.close("q");
    w.close("p");
    EXPECT_EQ(w.log("PopUpOnly").unloads, 1);
    EXPECT_EQ(w.log("Common").unloads + w.log("MenuOnly").unloads, 0);

    w.open("p");
    w.switchTo("b");  // closes the pop-up, giving its bundle back, then switches
    EXPECT_EQ(w.log("PopUpOnly").unloads, 2);
    EXPECT_EQ(w.log("MenuOnly").unloads, 1);
    EXPECT_EQ(w.log("Common").unloads, 0);
    EXPECT_EQ(w.log("GameOnly").loads, 1);
    EXPECT_EQ(n.assetManager.currentState(), screenB);
}

// Deactivation opens a pop-up only where a row leads from the current screen: none does from a,
// one does from game. Activation puts the hibernate view on top of all children until the asset
// state is reported loaded, which takes a frame even when there is nothing to load.
TEST_F(ViewNavigatorTest,
       DeactivationDuringPlayOpensThePausePopUpAndActivationReloadsBehindTheHibernateView) {
    auto& n = *w.navigator;
    auto gameState = w.state("gameState", {"Game"});
    n.addView(w.view("game"), "game", gameState);
    n.addPopUpView(w.view("pause"), "pause", gameState);
    n.addTransition(std::make_shared<BasicTransition>("deactivate", "game", "pause"));
    n.hibernateView = std::make_shared<components::Sprite>();
    w.switchTo("a");
    w.rt.runtime().simulateDeactivate();
    w.rt.advance(0);
    EXPECT_EQ(popUp(), "-") << "no row from a";
    w.rt.runtime().simulateActivate();
    w.rt.advance(0);
    EXPECT_EQ(w.children(), (Names{"a", "hibernate"}));
    w.frames(1);  // a has no asset state: the reload completes on the next frame
    EXPECT_EQ(w.children(), Names{"a"});

    w.switchTo("game");
    w.finish("Game");
    w.rt.runtime().simulateDeactivate();
    w.rt.advance(0);
    EXPECT_EQ(w.children(), (Names{"game", "cover", "pause"}));

    w.rt.runtime().simulateActivate();
    w.rt.advance(0);
    EXPECT_EQ(w.children(), (Names{"game", "cover", "pause", "hibernate"})) << "above the pop-up";
    w.frames(3);
    EXPECT_EQ(w.children(), (Names{"game", "cover", "pause"})) << "loaded for this context: one frame";
}

// On a loss the bundles are unloaded, loading is disabled and the lost-context view covers the
// stage. The new context enables loading and asks for Game a second time, but the view goes only
// once that load has finished.
TEST_F(ViewNavigatorTest, AfterAContextLossTheStateReloadsBehindTheLostContextViewOnTheOverlay) {
    auto& n = *w.navigator;
    auto game = w.state("gameState", {"Game"});
    n.addView(w.view("game", GREEN), "game", game);
    n.lostContextView = std::make_shared<LostView>();
    int lostTriggers = 0;
    (void)w.main->addEventListener("contextLost", [&](platform::display::Event&) { ++lostTriggers; });
    w.switchTo("game");
    w.finish("Game");
    w.frames(1);
    EXPECT_EQ(w.pixel(30, 40), GREEN);

    auto& surface = GpuSurface::instance();
    // Keeps the new context back, so that the time without one can be checked before
    // simulateContextCreate().
    surface.holdContextRecreation(true);
    surface.simulateContextLoss();
    EXPECT_EQ(w.log("Game").unloads, 1);
    EXPECT_FALSE(n.assetManager.enabled);
    EXPECT_EQ(n.lostContextView->parent(), &w.overlay());
    EXPECT_EQ(n.lostContextView->width(), 64);
    EXPECT_EQ(w.pixel(30, 40), MAGENTA);

    // Back from the background while the context is still gone.
    w.rt.runtime().simulateDeactivate();
    // Coming to the foreground must neither announce the loss again nor start a load; loading
    // waits for the new context.
    w.rt.runtime().simulateActivate();
    w.rt.advance(0);
    EXPECT_EQ(lostTriggers, 1);
    EXPECT_EQ(w.log("Game").loads, 1) << "nothing loads into a missing context";

    surface.simulateContextCreate();
    EXPECT_TRUE(n.assetManager.enabled);
    EXPECT_EQ(w.log("Game").loads, 2);
    w.frames(2);
    EXPECT_EQ(w.pixel(30, 40), MAGENTA) << "until the state has loaded again";
    w.finish("Game");
    EXPECT_EQ(n.lostContextView->parent(), nullptr);
    EXPECT_EQ(w.pixel(30, 40), GREEN);
    // The surface is one shared instance, so the hold must not carry over into later tests.
    surface.holdContextRecreation(false);
}

// Both pop-ups are closed while still opening. The loading transition cannot be cut short, so it
// runs on, and its late completion must not put p back. The zoom can be ended, which restores q's
// scale, alpha and pivot.
TEST_F(ViewNavigatorTest, ACompletionAfterTheNavigatorMovedOnDoesNotBringAClosedViewBack) {
    auto& n = *w.navigator;
    auto black = std::make_shared<ViewState>(w.view("black"));
    auto slow = std::make_shared<LoadingTransition>("openPoPup", "*", "p", black);
    n.addTransition(slow);
    n.addTransition(std::make_shared<PopUpTransition>("openPoPup", "*", "q"));
    w.switchTo("a");

    w.open("p");  // through the black view; its end() does nothing
    w.frames(3);
    w.close("p");
    w.frames(60);
    EXPECT_EQ(w.children(), Names{"a"});
    EXPECT_FALSE(slow->isPlaying());

    w.open("q");  // zooming; closed before its start: it is ended, then closed
    w.close("q");
    w.frames(30);
    EXPECT_EQ(w.children(), Names{"a"});
    auto q = w.viewOf("q");
    EXPECT_EQ(q->scaleX(), 1);
    EXPECT_EQ(q->alpha(), 1);
    EXPECT_EQ(q->pivotX(), 0);
    EXPECT_FALSE(n.isChanging());
}

// The world and the container each hold the navigator, so both references must go to destroy it.
// The test still owns `slow`, which the following frames run to its end with no navigator left.
TEST_F(ViewNavigatorTest, ANavigatorDestroyedDuringAChangeLeavesItsTransitionsHarmless) {
    auto black = std::make_shared<ViewState>(w.view("black"));
    auto slow = std::make_shared<LoadingTransition>("switchToState", "a", "b", black);
    w.navigator->addTransition(slow);
    w.switchTo("a");
    w.switchTo("b");
    w.frames(5);
    w.main->navigator.reset();
    w.navigator.reset();
    w.frames(60);
    EXPECT_FALSE(slow->isPlaying());
}

// The hook runs in the middle of a change. What it asks for has taken effect by the time the outer
// call returns, and an exception does not leave the navigator marked as changing, which would keep
// later requests waiting.
TEST_F(ViewNavigatorTest, ViewHandlersMayAskForChangesDropTheNavigatorOrThrow) {
    struct Case {
        const char* name;
        const char* view;  // whose "addedToNavigator" runs the hook
        std::function<void(NavigatorWorld&)> hook;
        Names children;
        bool throws;
    };
    const Case cases[] = {
        {"asks for another screen", "b", [](NavigatorWorld& w) { w.switchTo("c"); }, {"c"}, false},
        {"opens a pop-up", "b", [](NavigatorWorld& w) { w.open("p"); }, {"b", "cover", "p"}, false},
        {"closes itself", "p", [](NavigatorWorld& w) { w.close("p"); }, {"a"}, false},
        {"drops the navigator",
         "b",
         [](NavigatorWorld& w) {
             w.main->navigator.reset();
             w.navigator.reset();
         },
         {"b"},
         false},
        {"throws", "b", [](NavigatorWorld&) { throw std::runtime_error("view"); }, {"b"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's world, since a hook may destroy the navigator and the next case
        // needs a new one.
        NavigatorWorld w;
        w.navigator->addView(w.view("a"), "a");
        w.navigator->addView(w.view("b"), "b");
        w.navigator->addView(w.view("c"), "c");
        w.navigator->addPopUpView(w.view("p"), "p");
        // std::exchange clears this before the hook runs, so a repeated event cannot run the hook
        // again.
        bool armed = true;
        (void)w.viewOf(c.view)->addEventListener(ViewEvent::ADDED_TO_NAVIGATOR,
                                                 [&](platform::display::Event&) {
                                                     if (std::exchange(armed, false)) c.hook(w);
                                                 });
        w.switchTo("a");
        auto change = [&] { std::string(c.view) == "p" ? w.open("p") : w.switchTo("b"); };
        // The change happens within the request, so the handler's exception comes out of that same
        // call.
        if (c.throws)
            EXPECT_THROW(change(), std::runtime_error);
        else
            change();
        EXPECT_EQ(w.children(), c.children);
        // Without a navigator there is nothing more to ask, though b stays in the container.
        if (!w.navigator) continue;
        EXPECT_FALSE(w.navigator->isChanging());
        w.switchTo("c");  // the navigator goes on as usual
        EXPECT_EQ(w.children(), Names{"c"});
    }
}

}  // namespace
}  // namespace corvath::gaming::navigation::test
