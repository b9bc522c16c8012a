#pragma once
// The one activation state machine. Active at launch, with no initial event.
// Its inputs (window focus, minimise, background) are merged so that one change
// of the merged state gives one notification: focus lost plus minimise is one
// deactivation. With followFocus false (PLATFORM_FOLLOW_FOCUS=0) only minimise
// and background count.
#include <optional>

#include "platform/runtime/Input.h"

namespace platform::runtime {

class Activation {
public:
    explicit Activation(bool followFocus) : followFocus_(followFocus) {}
    // Reads PLATFORM_FOLLOW_FOCUS (default: follow focus).
    static bool followFocusFromEnvironment();

    bool active() const { return active_; }
    // The new merged state when the signal changed it, else nullopt.
    std::optional<bool> apply(LifecycleSignal signal);

private:
    bool followFocus_;
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
    bool active_ = true;
};

}  // namespace platform::runtime
