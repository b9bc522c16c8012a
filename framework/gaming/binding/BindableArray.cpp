/*
 * Keeps a list as the inherited value and edits it in place through held. Such edits leave the
 * same list object in the value, which the equality test in Bindable::setValue would take for no
 * change, so each edit ends in changed, which notifies directly.
 */
#include "framework/gaming/binding/BindableArray.h"

#include <algorithm>
#include <stdexcept>

namespace corvath::gaming::binding {

BindableArray::BindableArray(std::optional<List> items) : Bindable(Value::list(items.value_or(List{}))) {}

List BindableArray::value() const {
    return *getValue().listRef();
}

void BindableArray::setValue(const Value& value) {
    if (!value.isList()) throw std::logic_error("BindableArray holds a list");
    Bindable::setValue(value);
}

bool BindableArray::setProperty(std::string_view name, const Value& value) {
    // Refused here before setValue can throw, so a bindProperty onto this array skips values that
    // are no list.
    if (name == "value" && !value.isList()) return false;
    return Bindable::setProperty(name, value);
}

List& BindableArray::held() {
    return *getValue().listRef();
}

void BindableArray::changed() {
    if (autoUpdate) notify();
}

void BindableArray::addItems(const List& items) {
    List& list = held();
    list.insert(list.end(), items.begin(), items.end());
    changed();
}

void BindableArray::addAt(Value item, std::uint32_t index) {
    List& list = held();
    // Clamped to the end: index 5 in a list of 2 inserts at 2.
    const auto at = std::min<size_t>(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    changed();
}

void BindableArray::removeItems(const List& items) {
    List& list = held();
    for (const Value& item : items) {
        // Each item searches the already shortened list, so removing a twice from a, b, a leaves
        // b.
        const auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    changed();
}

std::uint32_t BindableArray::length() const {
    return static_cast<std::uint32_t>(getValue().listRef()->size());
}

void BindableArray::setLength(std::uint32_t length) {
    held().resize(length);
    changed();
}

}  // namespace corvath::gaming::binding
