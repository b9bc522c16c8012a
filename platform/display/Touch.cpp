/*
 * Keeps the current and previous global positions of one touch and converts them to an object's
 * space on request. Only global points are stored, so a conversion uses the transform the object
 * has at the time of the call.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
    }
    return "began";
}

// Both positions start equal, so a touch that has just begun reports no movement.
Touch::Touch(int id, TouchPhase phase, Point global, std::weak_ptr<DisplayObject> target, double timestampSec)
    : id_(id),
      phase_(phase),
      global_(global),
      previous_(global),
      target_(std::move(target)),
      timestampSec_(timestampSec) {}

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(global_);
}
Point Touch::getPreviousLocation(const DisplayObject& space) const {
    return space.globalToLocal(previous_);
}
// Each point is converted before subtracting, so the result follows the rotation and scale of the
// space: 10 global pixels are 5 units in a space drawn at twice the size.
Point Touch::getMovement(const DisplayObject& space) const {
    return getLocation(space) - getPreviousLocation(space);
}

void Touch::update(TouchPhase phase, Point global, double timestampSec) {
    phase_ = phase;
    // Must run before global_ is overwritten, or the movement would be lost.
    previous_ = global_;
    global_ = global;
    timestampSec_ = timestampSec;
}

}  // namespace platform::display
