#pragma once
// BindingEvent: the change notification of observable values. Its type is
// always "propertyChange", it never bubbles, and it carries the new value
// (also as the base event's `data`, a std::any holding the Value).
#include <string_view>

#include "framework/gaming/binding/Value.h"
#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::binding {

class BindingEvent : public platform::display::Event {
public:
    static constexpr std::string_view PROPERTY_CHANGE = "propertyChange";

    explicit BindingEvent(Value value = {});

    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace corvath::gaming::binding
