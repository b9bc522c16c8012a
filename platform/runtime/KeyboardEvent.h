#pragma once
// The stage's "keyDown" event, cancelable, so an earlier listener can prevent
// the default action for the later ones. Key codes: the device back key and
// Escape give BACK (16777238), letters 65-90, digits 48-57, space 32, enter 13,
// every other key 0. Key repeats are not delivered. decision: an unprevented
// back key has no default action on the desktop.
#include <cstdint>

#include "platform/events/Event.h"

namespace platform::runtime {

class KeyboardEvent : public events::Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr std::int32_t BACK = 16777238;

    explicit KeyboardEvent(std::int32_t keyCode, const char* type = KEY_DOWN)
        : Event(type, {.bubbles = true, .cancelable = true}), keyCode(keyCode) {}

    std::int32_t keyCode;
};

}  // namespace platform::runtime
