#pragma once
// One finger (or the mouse, id 0) on the GPU list, as a touch event reports
// it. Positions are in GPU stage pixels; the previous position is the one of
// this touch's previous dispatched event. The target is the object the touch
// began on (held weakly), which receives every later phase of it.
#include <memory>
#include <string_view>

#include "platform/display/Point.h"

namespace platform::display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };
// "began", "moved", "ended".
std::string_view touchPhaseName(TouchPhase phase);

class Touch {
public:
    Touch(int id, TouchPhase phase, Point global, std::weak_ptr<DisplayObject> target, double timestampSec);

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return global_.x; }
    double globalY() const { return global_.y; }
    double previousGlobalX() const { return previous_.x; }
    double previousGlobalY() const { return previous_.y; }
    // Null once the object is gone.
    std::shared_ptr<DisplayObject> target() const { return target_.lock(); }
    double timestamp() const { return timestampSec_; }  // seconds since start

    // The positions converted into `space` (the full inverse of its transform).
    Point getLocation(const DisplayObject& space) const;
    Point getPreviousLocation(const DisplayObject& space) const;
    // getLocation − getPreviousLocation.
    Point getMovement(const DisplayObject& space) const;
    std::shared_ptr<Touch> clone() const { return std::make_shared<Touch>(*this); }

    // The next phase of this touch, moving the current position to previous.
    void update(TouchPhase phase, Point global, double timestampSec);

private:
    int id_;
    TouchPhase phase_;
    Point global_;
    Point previous_;
    std::weak_ptr<DisplayObject> target_;
    double timestampSec_;
};

}  // namespace platform::display
