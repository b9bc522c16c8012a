#pragma once
// The application shell's announcement on itself, a classic event (the
// shell is on the classic list): "lumoraInitialized" once the GPU display
// list's root view exists, after a main view set earlier has been placed in it.
// It does not bubble and cannot be cancelled.
//   app.addEventListener(LumoraEvent::LUMORA_INITIALIZED, [](Event&) { ... });
#include <string>

#include "platform/events/Event.h"

namespace corvath::gaming::events {

class LumoraEvent : public platform::events::Event {
public:
    static constexpr const char* LUMORA_INITIALIZED = "lumoraInitialized";

    explicit LumoraEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace corvath::gaming::events
