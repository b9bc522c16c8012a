/*
 * Checks that a BasicTransition does its whole work inside play(): it swaps the views, requests
 * the incoming state's assets and calls back, with no frame in between.
 */
#include "framework/gaming/transitions/BasicTransition.h"

#include "framework/gaming/transitions/TransitionWorld.h"

namespace corvath::gaming::transitions::test {
namespace {

using BasicTransitionTest = TransitionTest;

// The listener records the load count at the moment b is added; 0 there and 1 afterwards prove
// that the views change before the assets are requested. B never finishes loading here, yet the
// callback has run.
TEST_F(BasicTransitionTest, SwitchesWithinPlayThenAsksForTheAssetsThenCallsBack) {
    w.navigator->addView(w.view("b", GREEN), "b", w.state("stateB", {"B"}));
    auto t = std::make_shared<BasicTransition>("switchToState", "a", "b");
    w.navigator->showViewState(state("a"));
    int loadsWhenAdded = -1;
    (void)w.viewOf("b")->addEventListener(
        ViewEvent::ADDED_TO_NAVIGATOR, [&](platform::display::Event&) { loadsWhenAdded = w.log("B").loads; });
    w.journal.clear();
    play(*t, "a", "b");
    EXPECT_EQ(w.journal, (Names{"a:removedFromStage", "a:removingFromNavigator", "a:removedFromNavigator",
                                "b:addedToStage", "b:addingToNavigator", "b:addedToNavigator"}));
    EXPECT_EQ(loadsWhenAdded, 0);
    EXPECT_EQ(w.log("B").loads, 1) << "asked for, not awaited";
    EXPECT_EQ(calls, Names{"done"});
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(BasicTransitionTest, WithoutAnOutgoingStateOnlyTheIncomingViewHearsAnything) {
    auto t = std::make_shared<BasicTransition>("openPoPup", "*", "p");
    play(*t, "", "p");
    EXPECT_EQ(w.journal, (Names{"p:addedToStage", "p:addingToNavigator", "p:addedToNavigator"}));
    EXPECT_EQ(calls, Names{"done"});
}

}  // namespace
}  // namespace corvath::gaming::transitions::test
