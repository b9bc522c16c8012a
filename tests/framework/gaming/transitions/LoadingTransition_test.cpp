/*
 * Checks a LoadingTransition, which cross-fades from the outgoing view to an intermediate one,
 * waits there for the incoming state's assets, then cross-fades to the incoming view. The tests
 * advance frame by frame and compare view events, children and bundle counts at each stage. They
 * cover shared, separate and missing outgoing asset states, and a view that is both source and
 * target.
 */
#include "framework/gaming/transitions/LoadingTransition.h"

#include "framework/gaming/transitions/TransitionWorld.h"

namespace corvath::gaming::transitions::test {
namespace {

class LoadingTransitionTest : public TransitionTest {
protected:
    LoadingTransitionTest() {
        t->duration = 250;  // 16 frames for each cross-fade
    }
    // Must stay declared before `t`, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<navigation::ViewState> loading =
        std::make_shared<navigation::ViewState>(w.view("loading", 0x000000));
    std::shared_ptr<LoadingTransition> t =
        std::make_shared<LoadingTransition>("switchToState", "*", "*", loading);
};

// Each viewEvents() check lists only what came since the one before. The first fade takes 16
// frames and the second starts on frame 17; at 16 + 1 + 14 = 31 it is still running, and by 33 it
// has ended.
TEST_F(LoadingTransitionTest, BetweenViewsOfOneAssetStateItLastsTwoCrossFadesAndTellsEachViewInTurn) {
    auto shared = w.state("shared", {"S"});
    w.navigator->addView(w.view("a", RED), "a", shared);
    w.navigator->addView(w.view("b", GREEN), "b", shared);
    w.navigator->assetManager.switchToState(shared);
    w.finish("S");
    w.navigator->showViewState(state("a"));
    w.journal.clear();

    play(*t, "a", "b");
    EXPECT_EQ(w.viewEvents(), (Names{"a:removingFromNavigator", "loading:addingToNavigator"}));
    w.frames(16);
    EXPECT_EQ(w.viewEvents(), (Names{"a:removedFromNavigator", "loading:addedToNavigator"}));
    EXPECT_EQ(loading->assetState, shared) << "the intermediate view borrows the outgoing state's";
    w.frames(1);
    EXPECT_EQ(w.viewEvents(), (Names{"loading:removingFromNavigator", "b:addingToNavigator"}))
        << "the assets are there on the next frame";
    w.frames(14);
    EXPECT_TRUE(t->isPlaying());
    w.frames(2);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(w.viewEvents(), (Names{"loading:removedFromNavigator", "b:addedToNavigator"}));
    EXPECT_EQ(w.children(), Names{"b"});
    EXPECT_EQ(w.log("S").loads, 1);
    EXPECT_EQ(w.log("S").unloads, 0);
    EXPECT_EQ(calls, Names{"done"});
}

// A is unloaded and B requested when the first fade ends. Time alone does not move the transition
// on, as the 200 frames show; only the finished load starts the second fade.
TEST_F(LoadingTransitionTest, TheIntermediateViewStaysForAsLongAsTheAssetsTake) {
    w.navigator->addView(w.view("a", RED), "a", w.state("stateA", {"A"}));
    w.navigator->addView(w.view("b", GREEN), "b", w.state("stateB", {"B"}));
    w.navigator->assetManager.switchToState(w.navigator->getViewState("a")->assetState);
    w.finish("A");
    w.navigator->showViewState(state("a"));

    play(*t, "a", "b");
    w.frames(16);
    EXPECT_EQ(w.log("A").unloads, 1);
    EXPECT_EQ(w.log("B").loads, 1);
    w.frames(200);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(w.children(), Names{"loading"});
    w.finish("B");
    w.frames(16);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(w.children(), Names{"b"});
}

// With no outgoing state there is no asset state to borrow, and the release happens within play().
// Shared is therefore unloaded and, after the first fade, loaded a second time instead of being
// kept.
TEST_F(LoadingTransitionTest, WithoutAnOutgoingStateTheWholeCurrentAssetStateIsReleasedFirst) {
    auto current = w.state("current", {"A", "Shared"});
    w.navigator->assetManager.switchToState(current);
    w.finish("A");
    w.finish("Shared");
    w.navigator->addView(w.view("b", GREEN), "b", w.state("next", {"Shared"}));

    play(*t, "", "b");
    EXPECT_EQ(loading->assetState, nullptr);
    EXPECT_EQ(w.log("A").unloads, 1);
    EXPECT_EQ(w.log("Shared").unloads, 1) << "even what the next state shares";
    w.frames(16);
    EXPECT_EQ(w.log("Shared").loads, 2);
}

// One view plays both parts, so its removal must be complete before it is added again, and its
// alpha must end at 1 after fading both ways.
TEST_F(LoadingTransitionTest, FromAViewToItselfTheViewFadesOutLeavesComesBackAndFadesIn) {
    w.navigator->showViewState(state("a"));
    w.journal.clear();
    play(*t, "a", "a");
    w.frames(40);
    EXPECT_EQ(w.heard("a", true),
              (Names{"a:removingFromNavigator", "a:removedFromStage", "a:removedFromNavigator",
                     "a:addedToStage", "a:addingToNavigator", "a:addedToNavigator"}));
    EXPECT_EQ(w.heard("loading"), (Names{"loading:addingToNavigator", "loading:addedToNavigator",
                                         "loading:removingFromNavigator", "loading:removedFromNavigator"}));
    EXPECT_EQ(w.children(), Names{"a"});
    EXPECT_EQ(w.viewOf("a")->alpha(), 1);
}

}  // namespace
}  // namespace corvath::gaming::transitions::test
