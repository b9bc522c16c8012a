#pragma once
// ViewEvent: what the transitions tell a view while it enters or leaves the
// view navigator, dispatched on the view itself (it never bubbles and carries
// no data). Over one screen change the outgoing view hears "removingFromNavigator"
// then "removedFromNavigator", the incoming one "addingToNavigator" then
// "addedToNavigator"; when each arrives depends on the transition (see
// framework/gaming/transitions). "close" is defined for views' own use; the
// framework never sends it.
#include <string>

#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::events {

class ViewEvent : public platform::display::Event {
public:
    static constexpr const char* ADDING_TO_NAVIGATOR = "addingToNavigator";
    static constexpr const char* ADDED_TO_NAVIGATOR = "addedToNavigator";
    static constexpr const char* REMOVING_FROM_NAVIGATOR = "removingFromNavigator";
    static constexpr const char* REMOVED_FROM_NAVIGATOR = "removedFromNavigator";
    static constexpr const char* CLOSE = "close";

    explicit ViewEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace corvath::gaming::events
