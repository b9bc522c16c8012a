/*
 * Keeps one flag per input (focus, minimise, background) and recomputes the merged state after
 * each signal. A caller hears of a signal only when it flips that state.
 */
#include "platform/runtime/Activation.h"

#include <cstdlib>
#include <string>

namespace platform::runtime {

bool Activation::followFocusFromEnvironment() {
    const char* v = std::getenv("PLATFORM_FOLLOW_FOCUS");
    // Only the exact text "0" turns focus following off; unset or empty keeps it on.
    return !(v && std::string(v) == "0");
}

std::optional<bool> Activation::apply(LifecycleSignal signal) {
    switch (signal) {
        case LifecycleSignal::FocusLost:
            focused_ = false;
            break;
        case LifecycleSignal::FocusGained:
            focused_ = true;
            break;
        case LifecycleSignal::Minimized:
            minimized_ = true;
            break;
        case LifecycleSignal::Restored:
            minimized_ = false;
            break;
        case LifecycleSignal::Background:
            background_ = true;
            break;
        case LifecycleSignal::Foreground:
            background_ = false;
            break;
    }
    // While focus is followed, FocusLost returns false, a following Minimized returns nullopt, and
    // Restored alone still returns nullopt until FocusGained returns true.
    const bool now = !minimized_ && !background_ && (focused_ || !followFocus_);
    if (now == active_) return std::nullopt;
    active_ = now;
    return now;
}

}  // namespace platform::runtime
