/*
 * Checks the group that plays its child effects one after another, starting the next when the
 * current one ends and calling back after the last. Children without a target, duration or delay
 * take the group's, so a delay on the group is waited out before each such step. Pausing, resuming
 * and ending act on the current step, and playing again starts over from the first.
 */
#include "framework/gaming/effects/Sequence.h"

#include <gtest/gtest.h>

#include "framework/gaming/effects/EffectsFixture.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/effects/Parallel.h"
#include "framework/gaming/effects/Scale.h"

namespace corvath::gaming::effects::test {
namespace {

class SequenceTest : public EffectsTest {};

TEST_F(SequenceTest, EachStepWaitsForTheDelayAndStartsWhereThePreviousOneLeft) {
    auto label = box();
    auto pulse = std::make_shared<Sequence>(
        label, 250,
        Animations{std::make_shared<Scale>(nullptr, NaN, 2.0), std::make_shared<Scale>(nullptr, NaN, 1.0)});
    pulse->setDelay(250);
    Calls done;
    pulse->setCompleteCallback(done.callback());
    pulse->play();
    // Both steps get the 250 ms delay: wait until 250, grow until 500, wait until 750, shrink
    // until 1000. So 375 is the middle of the growth and 875 the middle of the shrinking.
    advance(375);
    EXPECT_DOUBLE_EQ(label->scaleX(), 1.5);
    advance(250);  // 625: the second step's delay
    EXPECT_EQ(label->scaleX(), 2);
    advance(250);
    EXPECT_DOUBLE_EQ(label->scaleX(), 1.5);
    advance(109.375);
    EXPECT_TRUE(pulse->isPlaying());
    EXPECT_EQ(done.count(), 0u);
    advance(15.625);  // 1000 ms
    EXPECT_EQ(label->scaleX(), 1);
    EXPECT_EQ(done.count(), 1u);
    EXPECT_FALSE(pulse->isPlaying());
}

TEST_F(SequenceTest, ALoopWrapsToTheFirstStepAndNeverCallsBack) {
    auto a = std::make_shared<Fade>(box(), 250, 0.0, 1.0);
    auto b = std::make_shared<Fade>(box(), 250, 0.0, 1.0);
    auto steps = std::make_shared<Sequence>(nullptr, NaN, Animations{a, b});
    steps->setLoop(true);
    Calls done;
    steps->setCompleteCallback(done.callback());
    steps->play();
    std::string order;
    for (int i = 0; i < 4; ++i) {
        // The samples fall at 125, 390.625, 656.25 and 921.875 ms, each in a different 250 ms
        // step, so the letters spell the order of the steps.
        advance(125);
        order += a->isPlaying() ? "A" : b->isPlaying() ? "B" : "-";
        advance(140.625);  // past the step's end and the frame that starts the next
    }
    EXPECT_EQ(order, "ABAB");
    // Unlike a parallel group, the sequence keeps the loop to itself: a looping child would not
    // end, and the next step would not start.
    EXPECT_FALSE(a->loop());
    EXPECT_EQ(done.count(), 0u);
}

TEST_F(SequenceTest, EndFinishesTheCurrentStepAndStartsTheNext) {
    auto first = box(), second = box();
    auto steps = std::make_shared<Sequence>(nullptr, 500,
                                            Animations{std::make_shared<Fade>(first, NaN, 0.0, 1.0),
                                                       std::make_shared<Fade>(second, NaN, 0.0, 1.0)});
    Calls done;
    steps->setCompleteCallback(done.callback());
    // 0.5 is neither end of the fade, so the 1 read after end() shows that the second step wrote
    // its start value without a frame passing.
    second->setAlpha(0.5);
    steps->play();
    advance(125);
    steps->end();
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(second->alpha(), 1);  // the second step has started: its from-value
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_EQ(done.count(), 0u);
    steps->end();
    EXPECT_EQ(second->alpha(), 0);
    EXPECT_EQ(done.count(), 1u);
    steps->end();  // finished: nothing to end
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesInsidePlay) {
    auto empty = std::make_shared<Sequence>();
    Calls done;
    empty->setCompleteCallback(done.callback());
    empty->play();
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(SequenceTest, PlayWhileRunningRestartsFromTheFirstStep) {
    auto a = std::make_shared<Fade>(box(), 250, 0.0, 1.0);
    auto b = std::make_shared<Fade>(box(), 250, 0.0, 1.0);
    auto steps = std::make_shared<Sequence>(nullptr, NaN, Animations{a, b});
    Calls done;
    steps->setCompleteCallback(done.callback());
    steps->play();
    advance(375);  // into the second step
    steps->play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // Time counts anew from the restart: 375 ms is the middle of the second step again and 500 is
    // the end. The abandoned run adds no callback of its own.
    advance(375);
    EXPECT_TRUE(b->isPlaying());
    advance(125);
    EXPECT_EQ(done.count(), 1u);
    advance(1000);
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(SequenceTest, PauseAndResumeReachTheCurrentStep) {
    auto element = box();
    auto steps = std::make_shared<Sequence>(element, 250,
                                            Animations{std::make_shared<Fade>(nullptr, NaN, 0.0, 1.0),
                                                       std::make_shared<Fade>(nullptr, NaN, 1.0)});
    steps->play();
    advance(125);
    steps->pause();
    EXPECT_FALSE(steps->isPlaying());
    advance(1000);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    steps->resume();
    // The first fade had 125 ms left, so 250 ms lead to the middle of the second. That one has no
    // start value and rises from the 0 it finds.
    advance(250);
    EXPECT_TRUE(steps->isPlaying());  // the second step
    advance(125);
    EXPECT_FALSE(steps->isPlaying());
    EXPECT_EQ(element->alpha(), 1);
}

TEST_F(SequenceTest, NestedGroupsThatNobodyHoldsRunToTheEnd) {
    auto a = box(), b = box();
    int calls = 0;
    std::weak_ptr<Sequence> watch;
    {
        // The inner group has no duration either, so the outer 250 ms passes through it to the
        // fade and the scale, and the first step ends at 250.
        auto inner = std::make_shared<Parallel>(
            nullptr, NaN,
            Animations{std::make_shared<Fade>(a, NaN, 0.0), std::make_shared<Scale>(b, NaN, 2.0)});
        auto outer =
            std::make_shared<Sequence>(nullptr, 250, Animations{inner, std::make_shared<Fade>(b, NaN, 0.0)});
        outer->setCompleteCallback([&] { ++calls; });
        outer->play();
        watch = outer;
    }
    advance(250);
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_EQ(b->scaleX(), 2);
    EXPECT_FALSE(watch.expired());
    // The second step's 250 ms and one frame more.
    advance(265.625);
    EXPECT_EQ(b->alpha(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace corvath::gaming::effects::test
