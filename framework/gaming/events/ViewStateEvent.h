#pragma once
// ViewStateEvent: a request to the view navigator, dispatched by a view (at
// any depth inside the navigator's container: it always bubbles) or by the
// navigator itself on its container. It carries the name of a view state, or
// "" for the triggers whose target the transition table resolves.
//   view.dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, "settings"));
//
//   type             usually sent by  meaning
//   "switchToState"  views            go to the named state (a pop-up state opens)
//   "openPoPup"      views            open the named state (a full-screen state is switched to)
//   "closePoPup"     views            close the named open pop-up at once
//   "back"           the navigator    the device back key
//   "deactivate"     the navigator    the application went to the background
//   "activate"       the navigator    it came back with its GPU context
//   "contextLost"    the navigator    it came back without one
//   "contextCreate"  the navigator    the GPU context was created again
// Every type but "closePoPup" is a trigger that may start a screen change.
#include <string>

#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::events {

class ViewStateEvent : public platform::display::Event {
public:
    static constexpr const char* SWITCH_TO_STATE = "switchToState";
    static constexpr const char* OPEN_POPUP = "openPoPup";
    static constexpr const char* CLOSE_POPUP = "closePoPup";
    static constexpr const char* BACK = "back";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* CONTEXT_LOST = "contextLost";
    static constexpr const char* CONTEXT_CREATE = "contextCreate";

    explicit ViewStateEvent(std::string type, std::string state = "")
        : Event(std::move(type), {.bubbles = true}), state_(std::move(state)) {}

    const std::string& state() const { return state_; }

private:
    std::string state_;
};

}  // namespace corvath::gaming::events
