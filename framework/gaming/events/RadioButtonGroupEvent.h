#pragma once
// The event of a radio button group: "change" when a touch selects another
// member, with the member's position in the group. It does not bubble.
#include <string>

#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::events {

class RadioButtonGroupEvent : public platform::display::Event {
public:
    static constexpr const char* CHANGE = "change";

    RadioButtonGroupEvent(std::string type, int index) : Event(std::move(type)), index(index) {}

    int index;
};

}  // namespace corvath::gaming::events
