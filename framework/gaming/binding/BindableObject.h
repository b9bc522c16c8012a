#pragma once
// BindableObject: an observable object reference (any Value), null by
// default. The game's model holds its selected room and level in one, and the
// locale manager its current bundle.
//   auto shown = std::make_shared<BindableObject>();
//   shown->setValue(level);                 // a std::shared_ptr<Level>
//   std::shared_ptr<Level> l = shown->valueAs<Level>();
#include <memory>

#include "framework/gaming/binding/Bindable.h"

namespace corvath::gaming::binding {

class BindableObject : public Bindable {
public:
    BindableObject() = default;
    explicit BindableObject(Value value) : Bindable(std::move(value)) {}

    const Value& value() const { return getValue(); }
    // The held object as T, or null (see Value::as).
    template <class T>
    std::shared_ptr<T> valueAs() const {
        return getValue().as<T>();
    }
};

}  // namespace corvath::gaming::binding
