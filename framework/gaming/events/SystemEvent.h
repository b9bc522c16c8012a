#pragma once
// The system manager's events (dispatched on GameGlobals::systemManager()):
// "activate" when the application comes back with its GPU context, "contextLost"
// when it comes back without one, "deactivate" when it goes to the background,
// and "contextCreate" whenever the GPU context is created or re-created. The
// event does not bubble and carries no data.
#include <string>

#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::events {

class SystemEvent : public platform::display::Event {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* CONTEXT_CREATE = "contextCreate";
    static constexpr const char* CONTEXT_LOST = "contextLost";

    explicit SystemEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace corvath::gaming::events
