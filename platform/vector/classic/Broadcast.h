#pragma once
// The classic list's broadcasts: "enterFrame", "activate" and "deactivate" reach
// every classic display object with such a listener, on the stage or not, in
// one global order of registration (priorities do not apply to them). The
// listeners are snapshot when a broadcast starts, across all objects: one added
// during the broadcast, on any object, runs from the next broadcast on; one
// removed before its turn is skipped. Each listener call is one unit of work of
// the loop (a throwing listener is logged in play and the rest still run).
// The runtime sends "enterFrame" in the frame's EnterFrame phase and the
// activation ones from its activation state machine.
#include <memory>
#include <string>

#include "platform/events/ListenerTable.h"

namespace platform::vector::classic {

class Broadcast {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    static bool isBroadcastType(const std::string& type);
    static void dispatch(const std::string& type);
    // Whether any live listener of the type exists.
    static bool hasListeners(const std::string& type);

    // Records a listener just added to a classic object's table (internal).
    static void track(const std::string& type, const std::shared_ptr<events::detail::ListenerTable>& table,
                      const std::shared_ptr<events::detail::ListenerEntry>& entry);
};

}  // namespace platform::vector::classic
