#pragma once
// A press or release on the classic list: "mouseDown" or "mouseUp", bubbling
// from the object hit to the stage, with the point in stage pixels.
#include <string>

#include "platform/events/Event.h"

namespace platform::vector::classic {

class MouseEvent : public events::Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";

    MouseEvent(std::string type, double stageX, double stageY, int pointerId = 0)
        : Event(std::move(type), {.bubbles = true}), stageX(stageX), stageY(stageY), pointerId(pointerId) {}

    double stageX;
    double stageY;
    int pointerId;  // 0 the mouse, 1, 2, ... fingers
};

}  // namespace platform::vector::classic
