#pragma once
// BindableUint: an observable unsigned 32-bit integer, 0 by default. value()
// reads 0 while the held value is not a whole number from 0 to 4294967295
// (setValue with a Value may hold anything).
#include <cstdint>

#include "framework/gaming/binding/Bindable.h"

namespace corvath::gaming::binding {

class BindableUint : public Bindable {
public:
    explicit BindableUint(std::uint32_t value = 0) : Bindable(value) {}

    std::uint32_t value() const;
    using Bindable::setValue;
    void setValue(std::uint32_t value) { Bindable::setValue(Value(value)); }
};

}  // namespace corvath::gaming::binding
