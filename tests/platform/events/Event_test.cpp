/*
 * Sends events through dispatchers and checks what listeners can learn from them: the concrete
 * class through a checked cast, and the dispatcher they are currently passing through. That state
 * lives in the event itself, so a nested dispatch must put it back.
 */
#include "platform/events/Event.h"

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

using namespace platform::events;

namespace {
struct KeyEvent : Event {
    int code;
    explicit KeyEvent(int c) : Event("keyDown", {.cancelable = true}), code(c) {}
};
}  // namespace

TEST(Event, ASubclassIsReachedThroughAsAndAWrongClassIsAProgrammingError) {
    OrderedEventDispatcher d;
    int seen = 0;
    (void)d.addEventListener("keyDown", [&](Event& e) { seen = e.as<KeyEvent>().code; });
    KeyEvent k(65);
    d.dispatchEvent(k);
    EXPECT_EQ(seen, 65);
    EXPECT_EQ(k.target(), &d);
    Event plain("keyDown");
    EXPECT_THROW(d.dispatchEvent(plain), std::logic_error);
}

TEST(Event, ANestedDispatchOfTheSameEventRestoresTheOuterState) {
    OrderedEventDispatcher outer, inner;
    std::vector<EventTarget*> currents;
    (void)inner.addEventListener("e", [&](Event& e) { e.stopImmediatePropagation(); });
    (void)outer.addEventListener("e", [&](Event& e) {
        // The inner listener stops propagation on the shared event. If that flag outlived the
        // nested dispatch, the second outer listener would be skipped and currents would hold one
        // entry instead of two.
        inner.dispatchEvent(e);
        currents.push_back(e.currentTarget());
        EXPECT_FALSE(e.isPropagationStopped());
    });
    (void)outer.addEventListener("e", [&](Event& e) { currents.push_back(e.currentTarget()); });
    Event e("e");
    outer.dispatchEvent(e);
    EXPECT_EQ(currents, (std::vector<EventTarget*>{&outer, &outer}));
}
