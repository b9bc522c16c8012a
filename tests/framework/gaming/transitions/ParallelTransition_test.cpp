/*
 * Checks a ParallelTransition, which shows the incoming view above the outgoing one, runs an
 * animation on each at the same time and then hides the outgoing view. The tests cover its length,
 * the state in which it leaves the views, and an early end(). The callback adds "done" to `calls`,
 * so that list also shows how often a transition completed.
 */
#include "framework/gaming/transitions/ParallelTransition.h"

#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/transitions/ParallelFadeTransition.h"
#include "framework/gaming/transitions/TransitionWorld.h"

namespace corvath::gaming::transitions::test {
namespace {

using effects::Fade;
using effects::NaN;
using ParallelTransitionTest = TransitionTest;

TEST_F(ParallelTransitionTest, WithoutAnimationsItCompletesWithinPlay) {
    auto t = std::make_shared<ParallelTransition>("switchToState");
    w.navigator->showViewState(state("a"));
    w.journal.clear();
    play(*t, "a", "b");
    EXPECT_EQ(w.heard("a"), (Names{"a:removingFromNavigator", "a:removedFromNavigator"}));
    EXPECT_EQ(w.heard("b"), (Names{"b:addingToNavigator", "b:addedToNavigator"}));
    EXPECT_EQ(w.children(), Names{"b"});
    EXPECT_EQ(calls, Names{"done"});
    EXPECT_FALSE(t->isPlaying());
}

// An animation without a length takes the transition's, and if that is NaN too, one second. The
// frame counts follow from 64 frames a second: 250 ms is 16 frames and 1000 ms is 64.
TEST_F(ParallelTransitionTest, AnimationsWithoutADurationRunTheTransitionsOrElseTheirDefaultSecond) {
    struct Case {
        const char* name;
        double durationMs;
        int framesToEnd;
    };
    for (const Case c : {Case{"the transition's", 250, 16}, Case{"none at all", NaN, 64}}) {
        SCOPED_TRACE(c.name);
        auto t = std::make_shared<ParallelTransition>("switchToState", "*", "*",
                                                      std::make_shared<Fade>(nullptr, NaN, 0.0),
                                                      std::make_shared<Fade>(nullptr, NaN, 1.0, 0.0));
        t->duration = c.durationMs;
        w.navigator->showViewState(state("a"));
        play(*t, "a", "b");
        EXPECT_EQ(w.children(), (Names{"a", "b"})) << "both show, the incoming view on top";
        w.frames(c.framesToEnd - 1);
        EXPECT_TRUE(t->isPlaying());
        w.frames(1);
        EXPECT_FALSE(t->isPlaying());
        EXPECT_EQ(w.children(), Names{"b"});
        // Takes b away again so the next case starts with a alone.
        w.navigator->hideViewState(state("b"));
        calls.clear();
    }
}

// At frame 8 of 16 both alphas are 0.5. The outgoing view is reset to 1 once hidden, or it would
// be invisible when shown again, as the second play does with a. At 125 ms that play takes 8
// frames.
TEST_F(ParallelTransitionTest, ACrossFadeMeetsHalfWayAndLeavesBothViewsOpaque) {
    auto t = std::make_shared<ParallelFadeTransition>("switchToState");
    t->duration = 250;
    w.navigator->showViewState(state("a"));
    play(*t, "a", "b");
    w.frames(8);
    EXPECT_EQ(w.viewOf("a")->alpha(), 0.5);
    EXPECT_EQ(w.viewOf("b")->alpha(), 0.5);
    w.frames(8);
    EXPECT_EQ(w.viewOf("a")->alpha(), 1) << "hidden, and opaque for its next showing";
    EXPECT_EQ(w.viewOf("b")->alpha(), 1);
    EXPECT_EQ(calls, Names{"done"});

    // Played again with another length: the fades take the new one.
    t->duration = 125;
    play(*t, "b", "a");
    w.frames(8);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(w.children(), Names{"a"});
}

// end() comes at frame 3 of 16. The 20 frames afterwards pass the fade's natural end, so a second
// completion would show up in `calls`.
TEST_F(ParallelTransitionTest, EndFinishesAPlayingCrossFadeWithinTheCallAndOnlyOnce) {
    auto t = std::make_shared<ParallelFadeTransition>("switchToState");
    t->duration = 250;
    w.navigator->showViewState(state("a"));
    play(*t, "a", "b");
    w.frames(3);
    t->end();
    EXPECT_EQ(w.children(), Names{"b"});
    EXPECT_EQ(w.viewOf("b")->alpha(), 1);
    EXPECT_EQ(calls, Names{"done"});
    t->end();
    w.frames(20);
    EXPECT_EQ(calls, Names{"done"});
    EXPECT_EQ(w.children(), Names{"b"});
}

}  // namespace
}  // namespace corvath::gaming::transitions::test
