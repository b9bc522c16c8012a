/*
 * Checks that a delay follows the wall clock when it has no juggler and the juggler's time when it
 * has one. The first test moves both clocks by hand, to a point before the end and then exactly to
 * it.
 */
#include "framework/core/async/DelayedCompleter.h"

#include <gtest/gtest.h>

#include "platform/display/Juggler.h"
#include "platform/runtime/VirtualLoop.h"

namespace emberlith::core::async {
namespace {

using platform::display::Juggler;
using platform::runtime::VirtualLoop;

TEST(DelayedCompleter, WaitsOnTheWallClockWithoutAJugglerAndOnTheJugglersTimeWithOne) {
    struct Case {
        const char* name;
        bool withJuggler;
        double timeScale;
        double jugglerSecBefore, loopMsBefore;  // still pending after these
        double jugglerSecAfter, loopMsAfter;    // then complete after these
    };
    // The delay is 0.5 s. By the wall clock, 499 ms leave it pending and 1 ms more completes it.
    // At half speed the juggler turns 0.5 s into 0.25 s, so it takes two such steps.
    const Case cases[] = {
        {"wall clock, a held juggler does not matter", false, 1, 10, 499, 0, 1},
        {"juggler time, the wall clock does not matter", true, 1, 0.25, 5000, 0.25, 0},
        {"juggler slowed to half", true, 0.5, 0.5, 0, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualLoop loop;
        Juggler juggler;
        juggler.setTimeScale(c.timeScale);
        int completed = 0;
        Future::delay(0.5, c.withJuggler ? &juggler : nullptr)->then([&] { ++completed; });
        juggler.advanceTime(c.jugglerSecBefore);
        // Both clocks move in each case, which shows that the one not in use has no influence.
        loop.advance(c.loopMsBefore);
        EXPECT_EQ(completed, 0);
        juggler.advanceTime(c.jugglerSecAfter);
        loop.advance(c.loopMsAfter);
        EXPECT_EQ(completed, 1);
    }
}

TEST(DelayedCompleter, KeepsTheGivenJugglerAndDelay) {
    VirtualLoop loop;
    Juggler juggler;
    auto completer = DelayedCompleter::create(2, &juggler);
    EXPECT_EQ(completer->delay, 2);
    EXPECT_EQ(completer->juggler, &juggler);
}

}  // namespace
}  // namespace emberlith::core::async
