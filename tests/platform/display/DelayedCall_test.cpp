/*
 * Checks the delayed calls a juggler drives: time reaches them only through advanceTime() while
 * they are in the juggler, so every step is exact and nothing waits.
 */
#include "platform/display/DelayedCall.h"

#include <gtest/gtest.h>

#include "platform/display/Juggler.h"

using platform::display::DelayedCall;
using platform::display::Juggler;

TEST(DelayedCall, TakenOffAndPutBackItResumesWithTheTimeItHadLeft) {
    Juggler j;
    int calls = 0;
    auto call = j.delayCall([&] { ++calls; }, 1.0);
    // Uses 0.4 of the second. The 3 seconds spent outside the juggler don't count, so 0.6 is left:
    // 0.5 more is too little, and the last 0.1 fires it.
    j.advanceTime(0.4);
    j.remove(call.get());
    j.advanceTime(3);
    j.add(call);
    j.advanceTime(0.5);
    EXPECT_EQ(calls, 0);
    j.advanceTime(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(j.contains(call.get()));
    EXPECT_TRUE(call->isComplete());
}

TEST(DelayedCall, ADelayOfZeroFiresAtTheNextAdvanceAndRepeatsCountEachCall) {
    struct Case {
        const char* name;
        DelayedCall::Options options;
        double step;
        int steps;
        int expected;
    };
    // Two repeats stop at 2 although 3 seconds pass. For ever, a step of 1.0 covers two delays of
    // 0.5, so 3 steps give 6 calls. At zero delay each advance fires once, or it would never
    // return.
    for (const Case& c : {Case{"zero delay", {.delaySec = 0}, 0, 3, 1},
                          Case{"two repeats", {.delaySec = 0.5, .repeatCount = 2}, 0.3, 10, 2},
                          Case{"for ever", {.delaySec = 0.5, .repeatCount = 0}, 1.0, 3, 6},
                          Case{"for ever at zero delay", {.delaySec = 0, .repeatCount = 0}, 0.1, 4, 4}}) {
        SCOPED_TRACE(c.name);
        Juggler j;
        int calls = 0;
        j.delayCall([&] { ++calls; }, c.options);
        for (int i = 0; i < c.steps; ++i) j.advanceTime(c.step);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST(DelayedCall, TheCallMayPutItselfBackWithoutFiringAgain) {
    Juggler j;
    int calls = 0;
    // Declared ahead of the assignment so that the lambda can capture it; it is set by the time an
    // advance runs the lambda.
    std::shared_ptr<DelayedCall> call;
    call = j.delayCall(
        [&] {
            ++calls;
            j.add(call);
        },
        0.5);
    j.advanceTime(1);
    j.advanceTime(1);
    EXPECT_EQ(calls, 1);
    // Adding itself while it fires doesn't keep a finished call in the juggler.
    EXPECT_FALSE(j.contains(call.get()));
}
