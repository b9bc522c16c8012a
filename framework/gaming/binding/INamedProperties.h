#pragma once
// INamedProperties: how an object offers properties by name to the binding
// layer. A link made by next("locked") on a binding that holds a level reads
// the level's property "locked" through getProperty and follows it when it is
// an observable value (a Bindable); bindProperty(host, "text") writes through
// setProperty. Classes whose objects are held in bindings (the model's rooms
// and levels, locale bundles, bindables themselves) implement it and answer
// their own names, falling back to the base for the rest:
//
//   std::optional<Value> Level::getProperty(std::string_view name) const {
//       if (name == "locked") return Value(locked);        // std::shared_ptr<BindableBoolean>
//       if (name == "bestScore") return Value(bestScore);  // std::shared_ptr<BindableUint>
//       return INamedProperties::getProperty(name);
//   }
//
// Implementing it also lets Value::as<T>() cast the object to any class of
// its hierarchy. By default an object has no properties and refuses every
// assignment.
#include <optional>
#include <string_view>

namespace corvath::gaming::binding {

class Value;

class INamedProperties {
public:
    virtual ~INamedProperties() = default;
    // The property's current value, or nullopt when the object has no
    // readable property of that name.
    virtual std::optional<Value> getProperty(std::string_view name) const;
    // Assigns the property; false when the object refuses (no such property,
    // a value of the wrong kind), in which case nothing changes.
    virtual bool setProperty(std::string_view name, const Value& value);
};

}  // namespace corvath::gaming::binding

// Value.h defines the defaults, once Value is complete.
#include "framework/gaming/binding/Value.h"
