/*
 * Builds the change event, copying the value into the base's data before moving it into the
 * member.
 */
#include "framework/gaming/binding/BindingEvent.h"

#include <string>

namespace corvath::gaming::binding {

BindingEvent::BindingEvent(Value value)
    : Event(std::string(PROPERTY_CHANGE), {.bubbles = false, .data = value}), value_(std::move(value)) {}

}  // namespace corvath::gaming::binding
