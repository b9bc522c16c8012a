/*
 * Checks the group that plays its child effects side by side and calls back once after the last of
 * them has ended. On play() children that lack a target, duration, delay, transition or juggler
 * take the group's; pause, resume, stop and end are passed on to the children. The tests move the
 * virtual clock to the frame before the expected end and then onto it, counting callbacks in a
 * Calls object or a local variable.
 */
#include "framework/gaming/effects/Parallel.h"

#include <gtest/gtest.h>

#include "framework/gaming/effects/EffectsFixture.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/effects/Scale.h"

namespace corvath::gaming::effects::test {
namespace {

class ParallelTest : public EffectsTest {
protected:
    // Fade takes its end value before its start value, so this fades from 1 to 0. Without a
    // target, each call makes a box of its own.
    std::shared_ptr<Fade> fade(double duration, std::shared_ptr<Sprite> target = nullptr) {
        return std::make_shared<Fade>(target ? target : box(), duration, 0.0, 1.0);
    }
};

TEST_F(ParallelTest, CallsBackOnceAfterItsLongestChildAndDisposesThemWhenAsked) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "disposeOnComplete" : "kept");
        auto shorter = fade(250), longer = fade(500);
        auto group = std::make_shared<Parallel>(nullptr, NaN, Animations{shorter, longer});
        group->setDisposeOnComplete(dispose);
        Calls done;
        group->setCompleteCallback(done.callback());
        group->setCompleteArgs({7});
        group->play();
        // 484.375 ms is one frame short of the longer child's 500, so the group must still be
        // waiting although the shorter child ended at 250.
        advance(484.375);
        EXPECT_TRUE(group->isPlaying());
        EXPECT_EQ(done.count(), 0u);
        advance(15.625);
        ASSERT_EQ(done.count(), 1u);
        EXPECT_EQ(std::any_cast<int>(done.calls[0].at(0)), 7);
        EXPECT_FALSE(group->isPlaying());
        // Disposal shows in a child as a cleared target and in the group as an empty list.
        EXPECT_EQ(shorter->target() == nullptr, dispose);
        EXPECT_EQ(group->animations().empty(), dispose);
        advance(1000);
        EXPECT_EQ(done.count(), 1u);
    }
}

TEST_F(ParallelTest, HandsItsDefaultsToChildrenThatHaveNoneAndTheyKeepThem) {
    auto shared = box(), own = box();
    auto bare = std::make_shared<Fade>(nullptr, NaN, 0.0, 1.0);
    auto set = std::make_shared<Fade>(own, 250, 0.0, 1.0);
    set->setTransition("easeOut");
    // An explicit 0 counts as a delay already set, so the group's 125 does not replace it.
    set->setDelay(0);
    auto group = std::make_shared<Parallel>(shared, 1000, Animations{bare, set});
    group->setTransition("easeIn");
    group->setDelay(125);
    Calls done;
    group->setCompleteCallback(done.callback());
    group->play();

    EXPECT_EQ(bare->target(), shared);
    EXPECT_EQ(bare->duration(), 1000);
    EXPECT_EQ(bare->delay(), 125);
    EXPECT_EQ(bare->transition(), "easeIn");
    EXPECT_FALSE(bare->isDefaultJuggler());  // given the group's: the main one
    EXPECT_EQ(bare->juggler(), mainJuggler());
    EXPECT_EQ(set->target(), own);
    EXPECT_EQ(set->duration(), 250);
    EXPECT_EQ(set->delay(), 0);
    EXPECT_EQ(set->transition(), "easeOut");

    advance(125);
    EXPECT_EQ(shared->alpha(), 1);  // through the group's delay
    advance(125);
    EXPECT_EQ(own->alpha(), 0);
    EXPECT_GT(shared->alpha(), 0.99);  // 125 ms into 1000, eased in
    // The shared box's fade waits 125 ms and runs 1000, so it ends at 1125; 125 + 125 + 859.375 =
    // 1109.375 is the frame before.
    advance(859.375);
    EXPECT_EQ(done.count(), 0u);
    advance(15.625);
    EXPECT_EQ(shared->alpha(), 0);
    EXPECT_EQ(done.count(), 1u);

    group->setDuration(250);  // the first play's values stay in the child
    group->play();
    EXPECT_EQ(bare->duration(), 1000);
}

TEST_F(ParallelTest, ALoopGoesToEveryChildAndTheGroupNeverCompletes) {
    auto a = fade(250), b = fade(500);
    auto group = std::make_shared<Parallel>(nullptr, NaN, Animations{a, b});
    group->setLoop(true);
    Calls done;
    group->setCompleteCallback(done.callback());
    group->play();
    EXPECT_TRUE(a->loop());
    EXPECT_TRUE(b->loop());
    advance(3000);
    EXPECT_TRUE(group->isPlaying());
    EXPECT_EQ(done.count(), 0u);
    group->stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(ParallelTest, AChildListedTwiceRunsOnceAndAnEmptyGroupCompletesAtOnce) {
    auto twice = fade(250), once = fade(500);
    // Two distinct effects stand behind the three entries, so the callback is due at the longer
    // one's 500 ms despite the repeat.
    auto group = std::make_shared<Parallel>(nullptr, NaN, Animations{twice, once, twice});
    EXPECT_EQ(group->animations().size(), 3u);
    Calls done;
    group->setCompleteCallback(done.callback());
    group->play();
    advance(500);
    EXPECT_EQ(done.count(), 1u);

    auto empty = std::make_shared<Parallel>();
    Calls emptyDone;
    empty->setCompleteCallback(emptyDone.callback());
    empty->play();
    EXPECT_EQ(emptyDone.count(), 1u);
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(ParallelTest, EndAfterSomeChildrenCompletedEndsTheOthersThenCallsBackOnce) {
    auto quick = box(), slow = box();
    auto group = std::make_shared<Parallel>(nullptr, NaN, Animations{fade(250, quick), fade(750, slow)});
    group->setDisposeOnComplete(true);
    int calls = 0;
    // -1 is no alpha this fade can produce, so the check below also fails if the callback did not
    // run.
    double slowAlphaInCallback = -1;
    group->setCompleteCallback([&] {
        ++calls;
        slowAlphaInCallback = slow->alpha();
    });
    group->play();
    // At 375 ms the quick fade is over and the slow one is halfway, at 0.5, so end() has to take
    // it to 0.
    advance(375);
    group->end();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(slowAlphaInCallback, 0);  // ended before the group called back and disposed it
    EXPECT_TRUE(group->animations().empty());
    advance(1000);
    EXPECT_EQ(calls, 1);

    auto idle = std::make_shared<Parallel>(nullptr, NaN, Animations{fade(250, quick)});
    Calls idleDone;
    idle->setCompleteCallback(idleDone.callback());
    quick->setAlpha(0.5);
    idle->end();  // not running: the children are ended, the group has nothing to complete
    EXPECT_EQ(quick->alpha(), 0);
    EXPECT_EQ(idleDone.count(), 0u);
}

TEST_F(ParallelTest, PauseResumeAndStopReachEveryChild) {
    auto a = box(), b = box();
    auto group = std::make_shared<Parallel>(
        nullptr, 500,
        Animations{std::make_shared<Fade>(a, NaN, 0.0, 1.0), std::make_shared<Scale>(b, NaN, 2.0, 1.0)});
    Calls done;
    group->setCompleteCallback(done.callback());
    group->play();
    advance(250);
    group->pause();
    EXPECT_FALSE(group->isPlaying());
    advance(500);
    // Half of the 500 ms gives alpha 1 - 0.5 and scale 1 + 0.5, unchanged by the time spent
    // paused. After resume() 375 ms have run in total, three quarters, and stop() leaves 0.25 and
    // 1.75 in place without a callback.
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1.5);
    group->resume();
    advance(125);
    group->stop();
    advance(500);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.25);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1.75);
    EXPECT_EQ(done.count(), 0u);
}

TEST_F(ParallelTest, AGroupNobodyHoldsCompletesAndItsCallbackMayLetItGo) {
    int calls = 0;
    std::weak_ptr<Parallel> watch;
    {
        auto group =
            std::make_shared<Parallel>(box(), 250, Animations{std::make_shared<Fade>(nullptr, NaN, 0.0)});
        group->setCompleteCallback([&] { ++calls; });
        group->play();
        watch = group;
    }
    // The local pointer is gone, so a running group must be kept alive from elsewhere, and let go
    // once it has completed.
    EXPECT_FALSE(watch.expired());
    advance(250);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());

    auto held = std::make_shared<Parallel>(box(), 250, Animations{std::make_shared<Fade>(nullptr, NaN, 0.0)});
    held->setDisposeOnComplete(true);
    // The callback drops the test's pointer while the group still has its disposal to do, so the
    // group must outlive its own callback.
    held->setCompleteCallback([&] { held.reset(); });
    held->play();
    advance(250);
    EXPECT_EQ(held, nullptr);
}

TEST_F(ParallelTest, RemoveTakesTheFirstOccurrenceAndDisposeEmptiesTheList) {
    auto a = fade(250), b = fade(250), stranger = fade(250);
    auto group = std::make_shared<Parallel>(nullptr, NaN, Animations{a, b, a});
    group->remove(stranger);
    EXPECT_EQ(group->animations(), (Animations{a, b, a}));
    group->remove(a);
    EXPECT_EQ(group->animations(), (Animations{b, a}));
    group->add(nullptr);
    EXPECT_EQ(group->animations().size(), 2u);
    group->setCompleteCallback([] {});
    // Disposing of the group reaches its children too: a loses its target although the test still
    // holds a pointer to it.
    group->dispose();
    EXPECT_TRUE(group->animations().empty());
    EXPECT_FALSE(group->completeCallback());
    EXPECT_EQ(a->target(), nullptr);
}

}  // namespace
}  // namespace corvath::gaming::effects::test
