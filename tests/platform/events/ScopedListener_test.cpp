/*
 * Follows one registration through a scoped handle: moving hands over ownership, leaving the scope
 * unregisters the listener, and a handle that outlives its dispatcher has nothing left to remove.
 */
#include "platform/events/ScopedListener.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::events;

TEST(ScopedListener, RemovesItselfOnDestructionAndSurvivesItsDispatcher) {
    auto d = std::make_unique<OrderedEventDispatcher>();
    int calls = 0;
    {
        ScopedListener s(*d, d->addEventListener("x", [&](Event&) { ++calls; }));
        d->dispatchEvent(Event("x"));
        // After the move only moved owns the registration, so the count stays at 2 once the block
        // ends.
        ScopedListener moved = std::move(s);
        EXPECT_FALSE(s);
        d->dispatchEvent(Event("x"));
    }
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(d->hasEventListener("x"));

    ScopedListener outliving(*d, d->addEventListener("x", [&](Event&) { ++calls; }));
    d.reset();
    outliving.reset();  // and again in its destructor: both harmless
    EXPECT_FALSE(outliving);
}
