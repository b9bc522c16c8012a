/*
 * Checks the order and reach of event dispatch: which listeners run, in which order, and what
 * happens when they add, remove, throw or dispatch again while a dispatch is under way. Listeners
 * are told apart by the id returned on adding or by a key that makes a second add of the same key
 * a no-op. With a bubble parent, an event then climbs a chain that is fixed at the start. Most
 * tests run as tables whose listeners write to a log, and the log is compared with the expected
 * order.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform::events;

namespace {

// Records listener calls as "name" strings, one dispatch per line.
struct Recorder {
    ClassicEventDispatcher d;
    std::vector<std::string> calls;
    // In the order of the add calls, so ids[1] is the second listener added here. Listeners
    // registered straight on the dispatcher are not in it.
    std::vector<ListenerId> ids;

    // The extra action runs after the name is recorded and only when the event comes, so it may
    // use ids of listeners that are added later. The stored listener captures this, so a Recorder
    // must not be moved.
    ListenerId add(const std::string& name, std::function<void()> extra = {}, int priority = 0) {
        auto id = d.addEventListener(
            "ping",
            [this, name, extra](Event&) {
                calls.push_back(name);
                if (extra) extra();
            },
            priority);
        ids.push_back(id);
        return id;
    }
    // Clears the calls first, so each result covers one dispatch. A listener that dispatches again
    // has to go to the dispatcher directly; through this method it would wipe the calls of the
    // outer dispatch.
    std::string dispatch() {
        calls.clear();
        d.dispatchEvent(Event("ping"));
        std::string out;
        for (const auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

}  // namespace

TEST(EventDispatcher, FollowsTheDispatchRulesDuringAndAfterADispatch) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> setup;
        const char* first;
        const char* second;
    };
    // The table's setups capture it by reference, so all of them add and remove under the same
    // key.
    const ListenerKey key(nullptr, 7);
    // Each case is dispatched twice: the first result shows the effect during the dispatch, the
    // second what is left after it.
    const Case cases[] = {
        {"order added",
         [](Recorder& r) {
             r.add("a");
             r.add("b");
             r.add("c");
         },
         "a b c", "a b c"},
        {"a duplicate key is ignored",
         [&](Recorder& r) {
             r.add("a");
             (void)r.d.addEventListener("ping", key, [&r](Event&) { r.calls.push_back("k1"); });
             (void)r.d.addEventListener("ping", key, [&r](Event&) { r.calls.push_back("k2"); });
         },
         "a k1", "a k1"},
        {"a duplicate key with another priority keeps the first place",
         [&](Recorder& r) {
             (void)r.d.addEventListener(
                 "ping", key, [&r](Event&) { r.calls.push_back("k"); }, 0);
             // The later add under the same key changes nothing: neither its callback nor its
             // priority of 100 is used, so "k" stays ahead of "a".
             r.add("a");
             (void)r.d.addEventListener(
                 "ping", key, [&r](Event&) { r.calls.push_back("k!"); }, 100);
         },
         "k a", "k a"},
        {"priority order with ties in the order added",
         [](Recorder& r) {
             r.add("x", {}, 0);
             r.add("y", {}, 5);
             r.add("z", {}, 0);
             // Higher numbers run first. This is the largest int, and its distance to the -3 below
             // doesn't fit into an int, so an order worked out by subtracting priorities would go
             // wrong here.
             r.add("w", {}, 2147483647);
             r.add("n", {}, -3);
         },
         "w y x z n", "w y x z n"},
        {"removal of a later listener by an earlier one skips it",
         [](Recorder& r) {
             // The second listener has no id yet when this is added; the list is read at dispatch,
             // when it does. Removal takes effect at once, even for a listener that was due in the
             // running dispatch.
             r.add("a", [&r] { r.d.removeEventListener(r.ids[1]); });
             r.add("b");
             r.add("c");
         },
         "a c", "a c"},
        {"self-removal runs once",
         [](Recorder& r) {
             // The listener removes itself while it runs, so its own callable must stay usable
             // until it returns.
             r.add("once", [&r] { r.d.removeEventListener(r.ids[0]); });
             r.add("b");
         },
         "once b", "b"},
        {"an addition during dispatch runs from the next dispatch",
         [](Recorder& r) {
             r.add("a", [&r] {
                 // Two listeners are known in the first dispatch, so "new" is added; in the second
                 // there are three and nothing more is added. Its priority of 10 puts it in front,
                 // but only from the next dispatch on.
                 if (r.ids.size() < 3) r.add("new", {}, 10);
             });
             r.add("b");
         },
         "a b", "new a b"},
        {"re-entrant dispatch of the same type completes inside the listener",
         [](Recorder& r) {
             r.add("a", [&r] {
                 // Only the first call of a dispatch finds one entry, which stops the recursion
                 // after one level. The inner dispatch runs a and b in full, then the outer one
                 // goes on with its own b, giving "a a b b".
                 if (r.calls.size() == 1) r.d.dispatchEvent(Event("ping"));
             });
             r.add("b");
         },
         "a a b b", "a a b b"},
        {"removing by id twice or by an unknown id is harmless",
         [](Recorder& r) {
             auto id = r.add("a");
             r.add("b");
             EXPECT_TRUE(r.d.removeEventListener(id));
             // The return value tells whether anything was removed, so a second removal is
             // reported as false.
             EXPECT_FALSE(r.d.removeEventListener(id));
             EXPECT_FALSE(r.d.removeEventListener(ListenerId{999}));
         },
         "b", "b"},
        {"removal by key",
         [&](Recorder& r) {
             (void)r.d.addEventListener("ping", key, [&r](Event&) { r.calls.push_back("k"); });
             r.add("a");
             EXPECT_TRUE(r.d.removeEventListener("ping", key));
         },
         "a", "a"},
        {"removing every listener of a type during dispatch",
         [](Recorder& r) {
             // The listener that is running finishes, b is not called any more, and the second
             // dispatch finds nothing.
             r.add("a", [&r] { r.d.removeEventListeners("ping"); });
             r.add("b");
         },
         "a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each case, so listeners and ids start from nothing. It outlives both
        // dispatches, as the setups' listeners hold references to it.
        Recorder r;
        c.setup(r);
        EXPECT_EQ(r.dispatch(), c.first);
        EXPECT_EQ(r.dispatch(), c.second);
    }
}

TEST(EventDispatcher, StaysConsistentWhenAListenerThrows) {
    Recorder r;
    // Removes "c" just before the next listener throws, so the dispatcher has a removal made in
    // the middle of a dispatch that never reaches its end.
    r.add("a", [&r] { r.d.removeEventListener(r.ids[2]); });
    r.add("boom", [] { throw std::runtime_error("boom"); });
    r.add("c");
    // The exception passes through to the caller of the dispatch.
    EXPECT_THROW(r.d.dispatchEvent(Event("ping")), std::runtime_error);
    r.d.removeEventListener(r.ids[1]);
    // "c" must be gone despite the broken dispatch, and "boom" was removed above. The remaining
    // listener tries to remove "c" again, which has no effect.
    EXPECT_EQ(r.dispatch(), "a");
    EXPECT_TRUE(r.d.hasEventListener("ping"));
    r.d.removeEventListeners();
    EXPECT_FALSE(r.d.hasEventListener("ping"));
}

TEST(EventDispatcher, TwoLambdasAreTwoListenersButAMemberKeyIsOne) {
    struct Owner {
        int calls = 0;
        void onPing(Event&) { ++calls; }
        void onOther(Event&) {}
    } owner;
    OrderedEventDispatcher d;
    int lambdaCalls = 0;
    // Added twice below without a key. Callables can't be compared, so both adds count and one
    // event calls it twice.
    auto fn = [&](Event&) { ++lambdaCalls; };
    (void)d.addEventListener("ping", fn);
    (void)d.addEventListener("ping", fn);
    auto member = [&](Event& e) { owner.onPing(e); };
    auto first = d.addEventListener("ping", ListenerKey(&owner, &Owner::onPing), member);
    // Same object and same method make the same key, and the add returns the id of the listener
    // already there. Another method of the same object is a different key.
    EXPECT_EQ(d.addEventListener("ping", ListenerKey(&owner, &Owner::onPing), member), first);
    EXPECT_NE(d.addEventListener("ping", ListenerKey(&owner, &Owner::onOther), [](Event&) {}), first);
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(owner.calls, 1);
}

template <class D>
concept TakesPriority = requires(D& d) {
    // Holds only if a priority is accepted as third argument. The asserts below check at compile
    // time that the ordered dispatcher offers no such overload, so a priority passed to it can't
    // be ignored silently.
    d.addEventListener("t", Listener{}, 1);
};
static_assert(TakesPriority<ClassicEventDispatcher>);
static_assert(!TakesPriority<OrderedEventDispatcher>);

namespace {

// A dispatcher with a parent, as display objects have.
struct Node : ClassicEventDispatcher {
    std::string name;
    // Not owned: whoever destroys a parent must also clear this pointer in its children, as a
    // later dispatch would follow it.
    Node* parent = nullptr;
    explicit Node(std::string n, Node* p = nullptr) : name(std::move(n)), parent(p) {}
    // The one hook the dispatcher needs to find the next object up; null ends the chain.
    ClassicEventDispatcher* bubbleParent() const override { return parent; }
};

}  // namespace

TEST(EventDispatcher, BubblesThroughTheChainFixedWhenTheDispatchStarts) {
    Node root("root"), mid("mid", &root), leaf("leaf", &mid);
    std::vector<std::string> log;
    for (Node* n : {&root, &mid, &leaf}) {
        (void)n->addEventListener("added", [&log, n](Event& e) {
            // The target stays the object the event was sent to, while the listener's own node
            // shows how far it has climbed.
            auto* target = e.targetAs<Node>();
            log.push_back(n->name + "<" + target->name);
            // The leaf runs first, so the link is cut before the event goes up. It still reaches
            // mid and root, because the path was taken down before any listener ran.
            if (n->name == "leaf") n->parent = nullptr;  // leaves its parent during the dispatch
        });
    }
    leaf.dispatchEvent(Event("added", {.bubbles = true}));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf<leaf", "mid<leaf", "root<leaf"}));

    log.clear();
    mid.dispatchEvent(Event("added"));  // does not bubble
    EXPECT_EQ(log, (std::vector<std::string>{"mid<mid"}));
}

TEST(EventDispatcher, StopVariantsAndPreventDefaultWhileBubbling) {
    struct Case {
        const char* name;
        // Run by the first of two listeners on mid, between leaf and root, so a table row shows
        // its effect on the same object and on the one above.
        std::function<void(Event&)> atMidFirst;
        bool cancelable;
        std::vector<std::string> expected;
        bool result;
    };
    const Case cases[] = {
        {"stopPropagation lets the object's listeners finish",
         [](Event& e) { e.stopPropagation(); },
         false,
         {"leaf", "mid1", "mid2"},
         true},
        {"stopImmediatePropagation stops at once",
         [](Event& e) { e.stopImmediatePropagation(); },
         false,
         {"leaf", "mid1"},
         true},
        {"preventDefault is seen by the later listeners",
         [](Event& e) { e.preventDefault(); },
         true,
         {"leaf", "mid1", "mid2 prevented", "root prevented"},
         false},
        {"preventDefault does nothing on a plain event",
         [](Event& e) { e.preventDefault(); },
         false,
         {"leaf", "mid1", "mid2", "root"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node root("root"), mid("mid", &root), leaf("leaf", &mid);
        std::vector<std::string> log;
        // Makes a listener that also notes whether the default was prevented by then. It keeps its
        // own copy of the name, since it runs long after this call.
        auto note = [&log](std::string s) {
            return [&log, s](Event& e) { log.push_back(s + (e.isDefaultPrevented() ? " prevented" : "")); };
        };
        (void)leaf.addEventListener("tap", note("leaf"));
        (void)mid.addEventListener("tap", [&](Event& e) {
            // Noted before the action, so "mid1" itself never appears as prevented.
            note("mid1")(e);
            c.atMidFirst(e);
        });
        (void)mid.addEventListener("tap", note("mid2"));
        (void)root.addEventListener("tap", note("root"));
        Event e("tap", {.bubbles = true, .cancelable = c.cancelable});
        // The result is false only where a cancelable event was prevented; stopping the event
        // doesn't affect it.
        EXPECT_EQ(leaf.dispatchEvent(e), c.result);
        EXPECT_EQ(log, c.expected);
        // The event is passed as a named object so that it can be checked afterwards: no current
        // target may be left behind, even when the dispatch was stopped early.
        EXPECT_EQ(e.currentTarget(), nullptr);
    }
}

TEST(EventDispatcher, AnObjectDestroyedDuringTheDispatchIsSkipped) {
    // Held by pointer so that the listener below can destroy it in mid-dispatch.
    auto root = std::make_unique<Node>("root");
    Node leaf("leaf", root.get());
    std::vector<std::string> log;
    (void)leaf.addEventListener("x", [&](Event&) {
        log.push_back("leaf");
        // The path already contains root at this point, so the dispatcher has to notice that it is
        // gone before it calls anything on it. The leaf's parent is cleared too, or it would point
        // to a destroyed object.
        root.reset();
        leaf.parent = nullptr;
    });
    (void)root->addEventListener("x", [&](Event&) { log.push_back("root"); });
    leaf.dispatchEvent(Event("x", {.bubbles = true}));
    EXPECT_EQ(log, std::vector<std::string>{"leaf"});
}
