#pragma once
// BindableArray: an observable list (see Value.h for List). It always holds a
// list, empty by default; value() gives a copy, so changing the copy changes
// nothing held. Writing a new list with setValue notifies (a list is a new
// object each time it is written); the list operations change the held list
// in place and, while autoUpdate is set (the default), notify with the held
// list itself, without refreshing links; with autoUpdate off the caller calls
// notify() when done.
//   auto rooms = std::make_shared<BindableArray>();
//   rooms->add(roomOne, roomTwo);          // one notification
//   rooms->remove(roomOne, stranger);      // removes roomOne; notifies even if nothing went
// Items are found by strict equality (the same kind and value, or the same
// object). A held value that is no list is a programming error: setValue
// throws std::logic_error("BindableArray holds a list") and keeps the list;
// setProperty("value", ...) refuses it.
#include <cstdint>
#include <optional>
#include <utility>

#include "framework/gaming/binding/Bindable.h"

namespace corvath::gaming::binding {

class BindableArray : public Bindable {
public:
    explicit BindableArray(std::optional<List> items = std::nullopt);

    bool autoUpdate = true;

    List value() const;
    using Bindable::setValue;
    void setValue(List items) { setValue(Value::list(std::move(items))); }
    void setValue(const Value& value) override;

    // Appends the items in order.
    template <class... Items>
    void add(Items&&... items) {
        addItems(List{Value(std::forward<Items>(items))...});
    }
    void addItems(const List& items);
    // Inserts the item at the index; an index past the end appends.
    void addAt(Value item, std::uint32_t index);
    // Removes the first occurrence of each item the list holds; skips the others.
    template <class... Items>
    void remove(Items&&... items) {
        removeItems(List{Value(std::forward<Items>(items))...});
    }
    void removeItems(const List& items);
    std::uint32_t length() const;
    // Truncates the list, or extends it with null entries.
    void setLength(std::uint32_t length);

    bool setProperty(std::string_view name, const Value& value) override;

private:
    List& held();
    void changed();
};

}  // namespace corvath::gaming::binding
