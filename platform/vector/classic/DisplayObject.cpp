/*
 * Derives the matrices, bounds and size of a classic display object from its position, rotation
 * and scale. transformationMatrix() maps local coordinates to the parent's, concatenatedMatrix()
 * extends that up the parent chain, and point conversion and getBounds() build on it. Width and
 * height are measured from the content bounds, and setting them changes the scale. Listeners added
 * for a broadcast type are also handed to Broadcast.
 */
#include "platform/vector/classic/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vector/classic/Broadcast.h"
#include "platform/vector/classic/Sprite.h"

namespace platform::vector::classic {

DisplayObject::DisplayObject() {
    // Held weakly because the callback is stored in this same table; a strong reference would be a
    // cycle that keeps the table alive for good.
    const std::weak_ptr<events::detail::ListenerTable> table = listenerTable();
    listenerTable()->onAdded = [table](const std::string& type,
                                       const std::shared_ptr<events::detail::ListenerEntry>& entry) {
        if (Broadcast::isBroadcastType(type))
            if (auto t = table.lock()) Broadcast::track(type, t, entry);
    };
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into the range above -180 up to 180: 270 becomes -90, -270 becomes 90 and
    // -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
}

void DisplayObject::setAlpha(double alpha) {
    // NaN keeps the old alpha, since std::clamp would let it through.
    alpha_ = std::isnan(alpha) ? alpha_ : std::clamp(alpha, 0.0, 1.0);
}

Stage* DisplayObject::stage() const {
    return parent_ ? parent_->stage() : nullptr;
}

display::Matrix DisplayObject::transformationMatrix() const {
    // The rightmost matrix applies first: scale, then rotate, then move. Unrotated, with x 10 and
    // scaleX 2, local x 3 lands at 16.
    return display::Matrix::translation(x_, y_) *
           display::Matrix::rotation(rotation_ * std::numbers::pi / 180.0) *
           display::Matrix::scaling(scaleX_, scaleY_);
}

display::Matrix DisplayObject::concatenatedMatrix() const {
    auto m = transformationMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transformationMatrix() * m;
    return m;
}

display::Point DisplayObject::localToGlobal(const display::Point& local) const {
    return concatenatedMatrix().transform(local);
}

display::Point DisplayObject::globalToLocal(const display::Point& global) const {
    return concatenatedMatrix().inverted().transform(global);
}

display::Rect DisplayObject::boundsThrough(const display::Matrix& toSpace) const {
    display::Rect own = contentBounds();
    // Empty content still has a place: a zero-size rectangle where the local origin lands.
    if (own.isEmpty()) {
        display::Point o = toSpace.transform(0, 0);
        return {o.x, o.y, 0, 0};
    }
    return toSpace.transformBounds(own);
}

display::Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    display::Matrix toSpace = concatenatedMatrix();
    // Goes up to the root's space, then down into the target's through its inverse, so the target
    // need not be an ancestor. A null target leaves the bounds in the root's space.
    if (targetSpace) toSpace = targetSpace->concatenatedMatrix().inverted() * toSpace;
    return boundsThrough(toSpace);
}

double DisplayObject::width() const {
    return boundsThrough(transformationMatrix()).width;
}

double DisplayObject::height() const {
    return boundsThrough(transformationMatrix()).height;
}

void DisplayObject::setWidth(double width) {
    double current = this->width();
    // Scales by the ratio of new to current: unrotated, width 50 set to 100 turns scaleX 1 into 2.
    // A current width of 0 gives no ratio, so the call changes nothing.
    if (current > 0 && std::isfinite(width)) setScaleX(scaleX_ * width / current);
}

void DisplayObject::setHeight(double height) {
    double current = this->height();
    if (current > 0 && std::isfinite(height)) setScaleY(scaleY_ * height / current);
}

bool DisplayObject::hitTestLocal(const display::Point& local) const {
    return contentBounds().contains(local);
}

void DisplayObject::render(Painter&, double) {}

events::ClassicEventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

}  // namespace platform::vector::classic
