#include "framework/gaming/binding/BindingWrapper.h"

namespace corvath::gaming::binding {

BindingWrapper::BindingWrapper(std::string property) : property(std::move(property)) {}

void BindingWrapper::setValue(const Value& value) {
    const auto next = value.as<Bindable>();
    if (!next) {
        targetListener_.reset();
        holdValue({});
        return;
    }
    const bool changed = next != target();
    if (changed) {
        targetListener_.reset();
        holdValue(value);
        updateWrappers();
        notify();
        // A listener told just now handed this link another value: that one is followed.
        if (target() != next) return;
    }
    // Registered once (by key); the target calls it at once when its value is truthy.
    const ListenerId id = next->bindListener(ListenerKey(this, &BindingWrapper::targetValueChanged),
                                             [this](BindingEvent&) { targetValueChanged(); });
    if (target() != next) {
        // Handed another value by a listener of that first call: this registration is stale.
        if (changed) next->unbindListener(id);
        return;
    }
    if (changed && targetListener_.id() != id) targetListener_ = next->scoped(id);
}

const Value& BindingWrapper::observedValue() const {
    static const Value none;
    const Value& held = getValue();
    if (auto* properties = held.properties()) {
        if (auto* bindable = dynamic_cast<Bindable*>(properties)) return bindable->getValue();
    }
    return none;
}

void BindingWrapper::targetValueChanged() {
    updateWrappers();
    notify();
}

}  // namespace corvath::gaming::binding
