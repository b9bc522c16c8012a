#pragma once
// BindableBoolean: an observable Boolean, false by default. value() reads
// false while the held value is no Boolean (setValue with a Value may hold
// anything).
#include "framework/gaming/binding/Bindable.h"

namespace corvath::gaming::binding {

class BindableBoolean : public Bindable {
public:
    explicit BindableBoolean(bool value = false) : Bindable(value) {}

    bool value() const { return getValue().boolean(); }
    using Bindable::setValue;
    void setValue(bool value) { Bindable::setValue(Value(value)); }
};

}  // namespace corvath::gaming::binding
