/*
 * Checks a PopUpTransition, which adds the pop-up small and almost transparent, then zooms it
 * about its centre from a deferred call. The tests compare scale, alpha, pivot and position
 * before, during and after the zoom, since the view must end exactly as its layout placed it. They
 * also cover a late start, an end() before the start and an outgoing view.
 */
#include "framework/gaming/transitions/PopUpTransition.h"

#include "framework/gaming/async/callAsync.h"
#include "framework/gaming/transitions/TransitionWorld.h"

namespace corvath::gaming::transitions::test {
namespace {

using namespace layouts;

class PopUpTransitionTest : public TransitionTest {
protected:
    // A half-size pop-up at (16, 24), slightly transparent.
    PopUpTransitionTest() {
        w.navigator->addPopUpView(
            [this] {
                auto view = std::make_shared<TestView>("d", WHITE, w.journal);
                view->addLayout({$width(50)->pct(), $height(50)->pct(), $hCenter(0), $vCenter(0)});
                view->setAlpha(0.8);
                return view;
            },
            "d");
        w.navigator->showViewState(state("a"));
    }
    std::shared_ptr<components::Sprite> dialog() { return w.viewOf("d"); }
    std::shared_ptr<PopUpTransition> t = std::make_shared<PopUpTransition>("openPoPup", "*", "d", 250);
};

// The pop-up is 32 by 48 at (16, 24), so its centre pivot is (16, 24) and x becomes 16 + 16 = 32
// while it zooms. Both are undone at the end, and alpha returns to the view's own 0.8, not to 1.
TEST_F(PopUpTransitionTest, ThePopUpWaitsSmallForItsTurnThenZoomsAboutItsCentreAndEndsWhereItWas) {
    play(*t, "", "d");
    EXPECT_EQ(w.children(), (Names{"a", "d"}));
    EXPECT_EQ(dialog()->scaleX(), 0.1);
    EXPECT_EQ(dialog()->alpha(), 0.01);
    EXPECT_EQ(dialog()->x(), 16);

    w.rt.advance(10);  // the deferred-call tick
    EXPECT_EQ(dialog()->pivotX(), 16);
    EXPECT_EQ(dialog()->pivotY(), 24);
    EXPECT_EQ(dialog()->x(), 32) << "moved by its pivot, so it stays in place";
    EXPECT_EQ(dialog()->alpha(), 0.8);

    w.frames(16);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(dialog()->scaleX(), 1);
    EXPECT_EQ(dialog()->scaleY(), 1);
    EXPECT_EQ(dialog()->pivotX(), 0);
    EXPECT_EQ(dialog()->x(), 16);
    EXPECT_EQ(dialog()->y(), 24);
    EXPECT_EQ(dialog()->alpha(), 0.8);
    EXPECT_EQ(w.heard("d"), (Names{"d:addingToNavigator", "d:addedToNavigator"}));
    EXPECT_EQ(calls, Names{"done"});
}

// The queue runs one call per 10 ms tick, so the three empty calls use up the first 30 ms. The
// zoom's 250 ms start only after that, which is why 16 more frames are not enough.
TEST_F(PopUpTransitionTest, TheZoomStartsOnlyWhenTheDeferredCallQueueGetsToIt) {
    for (int i = 0; i < 3; ++i) async::callAsync([] {});
    play(*t, "", "d");
    w.rt.advance(30);
    EXPECT_EQ(dialog()->alpha(), 0.01) << "three calls first";
    w.frames(16);
    EXPECT_TRUE(t->isPlaying()) << "the zoom started late";
    w.frames(2);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(dialog()->scaleX(), 1);
}

// The start is still queued when end() completes the transition, so it must find nothing to do
// when its turn comes.
TEST_F(PopUpTransitionTest, EndBeforeTheStartCompletesAtOnceAndTheStartThenDoesNothing) {
    play(*t, "", "d");
    t->end();
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(calls, Names{"done"});
    w.frames(20);
    EXPECT_EQ(calls, Names{"done"});
    EXPECT_EQ(dialog()->scaleX(), 1);
    EXPECT_EQ(dialog()->alpha(), 0.8);
    EXPECT_EQ(dialog()->pivotX(), 0);
    EXPECT_EQ(dialog()->x(), 16);
}

TEST_F(PopUpTransitionTest, AnOutgoingViewShrinksAndIsPutBackAtFullScale) {
    play(*t, "a", "d");
    w.rt.advance(10);
    w.frames(8);
    EXPECT_LT(w.viewOf("a")->scaleX(), 1);
    w.frames(8);
    EXPECT_EQ(w.children(), Names{"d"});
    EXPECT_EQ(w.viewOf("a")->scaleX(), 1);
}

}  // namespace
}  // namespace corvath::gaming::transitions::test
