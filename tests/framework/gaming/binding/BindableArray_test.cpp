/*
 * Checks a list binding that changes its list in place and tells its listeners after each
 * operation. The fixture binds one listener that records the event values, and the tests compare
 * these with the items held. A held value and the events share the list object with the binding,
 * while value() returns a separate copy. This is why a change in place notifies by itself, but
 * setting the same list object again does not.
 */
#include "framework/gaming/binding/BindableArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace corvath::gaming::binding {
namespace {

struct Item : INamedProperties {};

class BindableArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures the fixture, so TearDown has to unbind it. Even an empty list is
        // truthy, which is why binding calls it at once.
        id = list.bindListener([this](BindingEvent& e) { events.push_back(e.value()); });
        events.clear();  // the at-once call of a held (empty) list
    }
    void TearDown() override { list.unbindListener(id); }

    std::vector<Value> items() const { return list.value(); }

    BindableArray list;
    ListenerId id;
    std::vector<Value> events;
};

TEST_F(BindableArrayTest, EachOperationChangesTheListInPlaceAndNotifiesOnceWithIt) {
    auto a = std::make_shared<Item>(), b = std::make_shared<Item>(), z = std::make_shared<Item>();
    // Refers to the list object itself and not to a snapshot, so it still equals the event values
    // after the changes below.
    const Value held = list.getValue();

    // Three items in one call give one notification. The seven operations of this test therefore
    // give seven events, including the remove that finds nothing.
    list.add(a, b, 1);
    EXPECT_EQ(items(), (List{a, b, 1}));
    list.addAt("x", 1);
    list.addAt("end", 99);  // past the end: appended
    EXPECT_EQ(items(), (List{a, "x", b, 1, "end"}));
    list.remove(b, z, "x");  // z is not held: skipped
    EXPECT_EQ(items(), (List{a, 1, "end"}));
    list.remove(z);  // nothing removed, still a notification
    EXPECT_EQ(items(), (List{a, 1, "end"}));
    // Growing fills the new places with null, and shrinking drops items from the end.
    list.setLength(5);
    EXPECT_EQ(items(), (List{a, 1, "end", nullptr, nullptr}));
    list.setLength(1);
    EXPECT_EQ(items(), (List{a}));
    EXPECT_EQ(list.length(), 1u);

    ASSERT_EQ(events.size(), 7u);
    for (const auto& e : events) EXPECT_EQ(e, held);  // the held list itself, every time
}

TEST_F(BindableArrayTest, RemoveTakesOnlyTheFirstOccurrenceFoundByStrictEquality) {
    list.add(1, "1", 1, true);
    // Takes the first number 1 and leaves the text "1", the later 1 and true. Loose comparison
    // would treat these as equal and could remove the wrong item in the next call.
    list.remove(1);
    EXPECT_EQ(items(), (List{"1", 1, true}));
    list.remove(true, "1");
    EXPECT_EQ(items(), (List{1}));
}

TEST_F(BindableArrayTest, WithoutAutoUpdateTheCallerNotifies) {
    list.autoUpdate = false;
    list.add(1, 2);
    // The value 0 goes to index 0, so the list is 0, 1, 2 until the remove leaves 0, 1. Listeners
    // hear of the three changes only through the one notify.
    list.addAt(0, 0);
    list.remove(2);
    EXPECT_TRUE(events.empty());
    list.notify();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].listRef(), (List{0, 1}));
}

TEST_F(BindableArrayTest, ValueIsACopyAndOnlyANewListNotifies) {
    list.add(1);
    events.clear();
    auto copy = list.value();
    copy.push_back(2);
    EXPECT_EQ(list.length(), 1u);

    list.setValue(list.getValue());  // the same list object
    EXPECT_TRUE(events.empty());
    list.setValue(List{1});  // a new list, even with the same items
    EXPECT_EQ(events.size(), 1u);

    // A value that is not a list throws when set directly but is refused with false when set by
    // property name. Either way the held items stay.
    EXPECT_THROW(list.setValue(Value(3)), std::logic_error);
    EXPECT_FALSE(list.setProperty("value", nullptr));
    EXPECT_EQ(items(), (List{1}));
}

TEST(BindableArray, StartsWithTheGivenItemsOrAnEmptyList) {
    EXPECT_EQ(BindableArray().length(), 0u);
    // The default is a real empty list and not null, so items can be added without setting a value
    // first.
    EXPECT_TRUE(BindableArray().getValue().isList());
    EXPECT_EQ(BindableArray(List{1, 2}).value(), (List{1, 2}));
}

}  // namespace
}  // namespace corvath::gaming::binding
