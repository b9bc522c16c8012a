/*
 * Checks how a Tween moves properties of its target over time, alone and on a Juggler. Each
 * advance first uses up the delay, then reads the start values, and from there sets each property
 * between start and end by the eased share of the duration. A juggler passes its time on to the
 * tweens in the order they were added and lets finished, emptied or orphaned ones go. Hooks count
 * the calls, so the tests can tell one completion from two.
 */
#include "platform/display/Tween.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/display/Juggler.h"

using platform::display::Juggler;
using platform::display::Tween;
using testanim::Thing;

TEST(Tween, StartValuesAreReadWhenTheDelayEndsAndLeftoverTimeIsUsed) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 1.0);
    t->animate("x", 100);
    t->setDelay(0.5);
    int starts = 0;
    t->onStart = [&] { ++starts; };
    j.add(t);
    j.advanceTime(0.25);
    thing->values["x"] = 50;  // changed before the delay ends: the tween starts from here
    // The two quarters use up the delay exactly, so the tween has started but made no progress and
    // x is still 50.
    j.advanceTime(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ((*thing)["x"], 50);
    j.advanceTime(0.75);  // 0.75 s into the tween
    // From 50 to 100, three quarters of the way: 50 + 0.75 x 50 = 87.5.
    EXPECT_DOUBLE_EQ((*thing)["x"], 87.5);
    EXPECT_DOUBLE_EQ(t->currentTime(), 0.75);

    auto t2 = std::make_shared<Tween>(thing, 1.0);
    t2->animate("alpha", 0);
    t2->setDelay(0.2);
    // The 0.2 s of delay come off first and the remaining 0.5 s count at once, so half the way
    // from 1 to 0 is done.
    t2->advanceTime(0.7);  // 0.5 s past the delay in one advance
    EXPECT_DOUBLE_EQ((*thing)["alpha"], 0.5);
}

TEST(Tween, ALengthOfZeroCompletesAtTheNextAdvanceWithOneUpdate) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 0);
    t->animate("x", 7);
    int updates = 0, completes = 0;
    t->onUpdate = [&] { ++updates; };
    t->onComplete = [&] {
        ++completes;
        EXPECT_FALSE(j.contains(t.get()));  // off the juggler before the hook
    };
    j.add(t);
    EXPECT_EQ((*thing)["x"], 0);
    // Adding the tween changed nothing. An advance of no time is enough to finish it, with no
    // division by the zero duration showing in the value.
    j.advanceTime(0);
    EXPECT_EQ((*thing)["x"], 7);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->isComplete());
}

TEST(Tween, EndValuesAreExactAndEasedValuesFollowTheCurve) {
    struct Case {
        const char* easing;
        double at;  // seconds into a 0.3 s tween from 1 to 0
        double expected;
    };
    // At half time easeIn has gone 0.5 cubed = 0.125 of the way, so the value is 1 - 0.125 =
    // 0.875; easeOut mirrors it. The curves that overshoot are read at the very end, and 0.7 s
    // lies past the end and must stay at the end value.
    for (const Case& c :
         {Case{"linear", 0.15, 0.5}, Case{"easeIn", 0.15, 0.875}, Case{"easeOut", 0.15, 0.125},
          Case{"easeOutBack", 0.3, 0.0}, Case{"easeInElastic", 0.3, 0.0}, Case{"linear", 0.7, 0.0}}) {
        SCOPED_TRACE(std::string(c.easing) + " at " + std::to_string(c.at));
        auto thing = std::make_shared<Thing>();
        Tween t(thing, 0.3, c.easing);
        t.fadeTo(0);
        t.advanceTime(c.at);
        EXPECT_NEAR((*thing)["alpha"], c.expected, 1e-12);
        // The tolerance above would let a tiny rest pass; at the end the value has to be zero
        // exactly.
        if (c.expected == 0.0) {
            EXPECT_EQ((*thing)["alpha"], 0.0);
        }
    }
}

TEST(Tween, TwoTweensOnOnePropertyApplyInJugglerOrder) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto a = std::make_shared<Tween>(thing, 1.0);
    a->animate("x", 10);
    auto b = std::make_shared<Tween>(thing, 1.0);
    b->animate("x", 20);
    j.add(a);
    j.add(b);
    // The first tween sets x to 5, then the second starts from that: 5 + 0.5 x 15 = 12.5. At the
    // end the second writes last, so x is 20 and not 10.
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*thing)["x"], 12.5);  // b started from a's first value (5) half way to 20
    j.advanceTime(0.5);
    EXPECT_EQ((*thing)["x"], 20);
}

TEST(Tween, UnknownPropertiesThrowAtAnimate) {
    auto thing = std::make_shared<Thing>();
    Tween t(thing, 1);
    try {
        // The name is checked when it is given, before any time passes.
        t.animate("rotation", 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown tween property");
    }
}

TEST(Tween, RepeatsCarryTimePastTheEndIntoTheNextPass) {
    auto thing = std::make_shared<Thing>();
    Tween t(thing, 1.0);
    t.animate("x", 10);
    // The count covers all passes, so three passes have two repeats between them. After 1.25 s the
    // second pass is a quarter done and x is 2.5, starting again from 0.
    t.setRepeatCount(3);
    int repeats = 0, completes = 0;
    t.onRepeat = [&] { ++repeats; };
    t.onComplete = [&] { ++completes; };
    t.advanceTime(1.25);
    EXPECT_EQ(repeats, 1);
    EXPECT_DOUBLE_EQ((*thing)["x"], 2.5);
    // More time than the two open passes need: the rest is dropped, and x stays at the end value.
    t.advanceTime(5);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ((*thing)["x"], 10);
}

TEST(Tween, AnEmptiedTweenOnAJugglerCompletesWithoutEffect) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 1.0);
    t->animate("x", 10);
    int completes = 0;
    t->onComplete = [&] { ++completes; };
    j.add(t);
    j.advanceTime(0.5);
    // Emptied while still on the juggler, which has no word of it until the next advance. That one
    // removes the tween, calls no hook and leaves x at the 5 it had reached.
    t->reset();
    EXPECT_EQ(t->target(), nullptr);
    j.advanceTime(0.1);
    EXPECT_FALSE(j.contains(t.get()));
    EXPECT_EQ(completes, 0);
    EXPECT_DOUBLE_EQ((*thing)["x"], 5);
}

TEST(Tween, ATweenWhoseTargetDiedFiresNothingAndLeaves) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 1.0);
    t->animate("x", 10);
    int hooks = 0;
    t->onUpdate = t->onComplete = [&] { ++hooks; };
    j.add(t);
    // This was the last owner of the target, since a tween doesn't keep its target alive. Both
    // hooks share one counter, so any call would show.
    thing.reset();
    j.advanceTime(2);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(j.numObjects(), 0u);
}

TEST(Tween, OffItsJugglerATweenKeepsItsProgress) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 1.0);
    t->animate("x", 10);
    j.add(t);
    j.advanceTime(0.4);
    j.remove(t.get());
    // These 5 s pass without the tween. It goes on from 0.4 and reaches 0.6 of the way.
    j.advanceTime(5);
    j.add(t);
    j.advanceTime(0.2);
    EXPECT_DOUBLE_EQ((*thing)["x"], 6);
}

TEST(Tween, ACompletionHookMayAddTheTweenBackWhichThenLeavesQuietly) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto t = std::make_shared<Tween>(thing, 0.1);
    t->animate("x", 1);
    int completes = 0;
    t->onComplete = [&] {
        ++completes;
        // The tween is off the juggler when the hook runs, so it can be added. It is still
        // complete, and the next advance removes it without calling the hook again. The lambda
        // takes t by reference; a copy would make the tween own itself.
        j.add(t);
    };
    j.add(t);
    j.advanceTime(0.2);
    EXPECT_TRUE(j.contains(t.get()));
    j.advanceTime(0.2);
    EXPECT_FALSE(j.contains(t.get()));
    EXPECT_EQ(completes, 1);
}
