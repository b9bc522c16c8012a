/*
 * Builds events and brackets each dispatch of one. A DispatchScope saves the event's targets and
 * stop flags, starts them afresh, and settles them in its destructor, so this also happens when a
 * listener throws. defaultPrevented_ is left alone, so a prevention made in a nested dispatch
 * persists.
 */
#include "platform/events/Event.h"

#include <utility>

namespace platform::events {

Event::Event(std::string type, EventOptions options)
    : data(std::move(options.data)),
      type_(std::move(type)),
      bubbles_(options.bubbles),
      cancelable_(options.cancelable) {}

DispatchScope::DispatchScope(Event& event, EventTarget* target)
    : event_(event),
      savedTarget_(event.target_),
      savedCurrent_(event.currentTarget_),
      savedStopped_(event.propagationStopped_),
      savedImmediate_(event.immediateStopped_) {
    event_.target_ = target;
    event_.currentTarget_ = target;
    event_.propagationStopped_ = false;
    event_.immediateStopped_ = false;
}

DispatchScope::~DispatchScope() {
    // A null current target at construction means no dispatch of this event was running.
    if (!savedCurrent_) {  // outermost: keep the flags, leave the dispatch
        event_.currentTarget_ = nullptr;
        return;
    }
    event_.target_ = savedTarget_;
    event_.currentTarget_ = savedCurrent_;
    event_.propagationStopped_ = savedStopped_;
    event_.immediateStopped_ = savedImmediate_;
}

}  // namespace platform::events
