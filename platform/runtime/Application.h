#pragma once
// The running application as the runtime sees it: the dispatcher of the
// application-level "activate" and "deactivate" notifications (the system
// manager listens here) and the way out. Fan-out order of one activation
// change (decision: it lets the models save before the sound is faded out and
// the mixer restore the volumes before the music restarts):
//   deactivation: these listeners first, then the classic "deactivate" broadcast;
//   activation:   the classic "activate" broadcast first, then these listeners.
// exit() ends the loop after the current unit of work, dispatches no
// "deactivate", and Runtime::run returns 0.
#include "platform/events/EventDispatcher.h"

namespace platform::runtime {

class Loop;

class Application : public events::ClassicEventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit Application(Loop& loop) : loop_(loop) {}

    bool active() const { return active_; }
    void exit();

private:
    friend class Runtime;
    Loop& loop_;
    bool active_ = true;
};

}  // namespace platform::runtime
