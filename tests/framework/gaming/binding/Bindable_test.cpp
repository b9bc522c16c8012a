/*
 * Checks the bindings that hold one value and tell listeners when it changes. Setting a value
 * notifies only if it differs loosely from the held one, and binding a listener calls it at once
 * if the held value is truthy. Listeners are removed by id, by key or through a scoped handle, and
 * bindProperty uses the same path to copy the value into a named property of a host. A binding is
 * itself such a host, so bindings can be chained. Heard records the events, and Label is a host
 * that accepts only text.
 */
#include "framework/gaming/binding/Bindable.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/gaming/binding/BindableArray.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"

namespace corvath::gaming::binding {
namespace {

// Records what a binding tells its listeners.
struct Heard {
    std::vector<Value> values;
    // The listener keeps a plain pointer to this object, so it must be unbound before the Heard
    // goes.
    IBinding::Listener listener() {
        return [this](BindingEvent& e) { values.push_back(e.value()); };
    }
};

// A host with one text property; it refuses every other kind.
struct Label : INamedProperties {
    std::string text = "unset";
    bool setProperty(std::string_view name, const Value& value) override {
        // Returning false tells the caller that the name or the kind of value is not accepted, and
        // the text stays as it was.
        if (name != "text" || !value.isText()) return false;
        text = value.text();
        return true;
    }
};

// Loose comparison treats 0, false and empty text as equal, and likewise null and nothing, so
// moving between them is silent. False and null are not loosely equal, so that change does notify.
TEST(Bindable, SetValueNotifiesOnlyWhenTheNewValueDiffersLoosely) {
    auto object = std::make_shared<Label>();
    struct Case {
        const char* name;
        Value held, next;
        bool notifies;
    };
    const Case cases[] = {
        {"the same number", 3, 3, false},
        {"zero then false", 0, false, false},
        {"zero then empty text", 0, "", false},
        {"null then nothing", nullptr, Value(), false},
        {"zero then three", 0, 3, true},
        {"false then null", false, nullptr, true},
        {"the same object", object, object, false},
        {"null then an object", nullptr, object, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bindable b(c.held);
        Heard heard;
        auto id = b.bindListener(heard.listener());
        heard.values.clear();  // an at-once call is not a notification
        b.setValue(c.next);
        ASSERT_EQ(heard.values.size(), c.notifies ? 1u : 0u);
        if (c.notifies) {
            EXPECT_EQ(heard.values[0], c.next);
        }
        // Unbinds inside the loop because both the binding and the recorder end with each pass.
        b.unbindListener(id);
    }
}

// Numbers and Booleans count as truthy by value and objects by being non-null. A list counts as
// truthy even when empty, so its listeners are called at once.
TEST(Bindable, BindListenerCallsAtOnceOnlyWhileTheHeldValueIsTruthy) {
    struct Case {
        const char* name;
        std::shared_ptr<Bindable> binding;
        bool atOnce;
    };
    const Case cases[] = {
        {"uint holding 0", std::make_shared<BindableUint>(0), false},
        {"uint holding 5", std::make_shared<BindableUint>(5), true},
        {"Boolean holding false", std::make_shared<BindableBoolean>(false), false},
        {"Boolean holding true", std::make_shared<BindableBoolean>(true), true},
        {"object holding null", std::make_shared<BindableObject>(), false},
        {"object holding an object", std::make_shared<BindableObject>(std::make_shared<Label>()), true},
        {"empty array", std::make_shared<BindableArray>(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        auto id = c.binding->bindListener(heard.listener());
        ASSERT_EQ(heard.values.size(), c.atOnce ? 1u : 0u);
        if (c.atOnce) {
            // The comparison is loose, so it checks the value and not the exact kind in which the
            // binding hands it over.
            EXPECT_TRUE(heard.values[0].looseEquals(c.binding->getValue()));
        }
        c.binding->unbindListener(id);
    }
}

TEST(Bindable, ListenersRunInOrderAddedAndSeeValuesSetByEarlierListeners) {
    BindableUint score;
    std::vector<std::string> order;
    auto first = score.bindListener([&](BindingEvent& e) {
        order.push_back("first " + e.value().toText());
        // The inner setValue runs a full round for 2 before the outer round for 1 goes on. The
        // second listener therefore hears 2 first and 1 last, although the binding already holds
        // 2. A listener that needs the current value must read the binding and not rely on the
        // last event.
        if (e.value().number() == 1) score.setValue(2u);  // notifies inside this listener
    });
    auto second =
        score.bindListener([&](BindingEvent& e) { order.push_back("second " + e.value().toText()); });
    score.setValue(1u);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1"}));
    EXPECT_EQ(score.value(), 2u);
    score.unbindListener(first);
    score.unbindListener(second);
}

TEST(Bindable, ListenersGoByIdByKeyOrWithTheirScopedHandle) {
    BindableBoolean flag;
    Heard byId, byKey, scopedHeard;
    // Only the address matters: together with a number it forms the key, so one owner can hold
    // several distinct listeners.
    const int owner = 0;
    auto id = flag.bindListener(byId.listener());
    flag.bindListener(ListenerKey(&owner, 1), byKey.listener());
    flag.bindListener(ListenerKey(&owner, 1), byKey.listener());  // the same key: not added again
    {
        // The handle unbinds at the end of this block, so this listener hears true but not the
        // later false.
        auto handle = flag.scoped(flag.bindListener(scopedHeard.listener()));
        flag.setValue(true);
    }
    flag.unbindListener(id);
    flag.unbindListener(ListenerKey(&owner, 1));
    // By now every listener is gone, so each of the three counts stays at 1 from the earlier
    // change to true.
    flag.setValue(false);
    EXPECT_EQ(byId.values.size(), 1u);
    EXPECT_EQ(byKey.values.size(), 1u);
    EXPECT_EQ(scopedHeard.values.size(), 1u);
}

TEST(Bindable, BindPropertyKeepsAHostPropertyEqualAndIgnoresRefusalsAndGoneHosts) {
    BindableObject caption(Value("Time"));
    auto label = std::make_shared<Label>();
    auto id = caption.bindProperty(label, "text");
    EXPECT_EQ(label->text, "Time");  // truthy: assigned at once

    caption.setValue(Value("Score"));
    EXPECT_EQ(label->text, "Score");
    // The binding itself now holds 7 while the label still shows "Score", so after a refusal the
    // two differ until the next text is set.
    caption.setValue(Value(7));  // refused by the host: ignored
    EXPECT_EQ(label->text, "Score");

    // Drops the test's pointer to the host while the listener is still bound. The next change must
    // pass without harm, and the listener is still unbound by its id afterwards.
    label.reset();
    caption.setValue(Value("gone"));  // nothing to assign to
    caption.unbindListener(id);

    BindableObject empty;
    auto other = std::make_shared<Label>();
    auto otherId = empty.bindProperty(other, "text");
    EXPECT_EQ(other->text, "unset");  // a falsy value is not assigned at once
    empty.unbindListener(otherId);
}

TEST(Bindable, ABindingIsAHostOfItsValueSoBindingsCanBeChainedByProperty) {
    BindableUint source(3);
    auto mirror = std::make_shared<BindableUint>();
    // The property name "value" leads to the mirror's own setter, so the 3 arrives at once and
    // would notify listeners of the mirror in turn.
    auto id = source.bindProperty(mirror, "value");
    EXPECT_EQ(mirror->value(), 3u);
    source.setValue(9u);
    EXPECT_EQ(mirror->value(), 9u);
    EXPECT_EQ(mirror->getProperty("value")->number(), 9);
    // A binding has only the one property: another name is refused on writing and gives an empty
    // result on reading.
    EXPECT_FALSE(mirror->setProperty("other", 1));
    EXPECT_FALSE(mirror->getProperty("other"));
    source.unbindListener(id);
}

TEST(Bindable, TypedReadsGiveTheDefaultWhileTheHeldValueIsOfAnotherKind) {
    BindableBoolean flag;
    // The held text is truthy, but the typed read does not convert it and gives the default false.
    flag.setValue(Value("yes"));
    EXPECT_FALSE(flag.value());
    flag.setValue(true);
    EXPECT_TRUE(flag.value());

    struct Case {
        Value held;
        std::uint32_t read;
    };
    // Only whole numbers from 0 to 4294967295 are read as they are. One more than that, a negative
    // number, a fraction, the text "3" and true each read as 0, with no clamping, rounding or
    // parsing.
    const Case cases[] = {{7, 7},   {4294967295.0, 4294967295u}, {-1, 0},  {2.5, 0},
                          {"3", 0}, {4294967296.0, 0},           {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.toText());
        BindableUint n;
        n.setValue(c.held);
        EXPECT_EQ(n.value(), c.read);
    }
}

}  // namespace
}  // namespace corvath::gaming::binding
