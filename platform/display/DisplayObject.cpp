/*
 * Keeps a node's geometry and turns it into matrices, bounds and hit results. The raw setters
 * store a value and mark the cached local matrix dirty; the next transformationMatrix() call
 * rebuilds it. Conversions between spaces multiply these local matrices along the parent links,
 * and sizes, bounds and point conversions rest on that walk. A property table offers the getters
 * and setters by name and leaves unknown names to PropertyHost.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRawX(double v) {
    x_ = v;
    invalidate();
}
void DisplayObject::setRawY(double v) {
    y_ = v;
    invalidate();
}
void DisplayObject::setRawPivotX(double v) {
    pivotX_ = v;
    invalidate();
}
void DisplayObject::setRawPivotY(double v) {
    pivotY_ = v;
    invalidate();
}
void DisplayObject::setRawScaleX(double v) {
    scaleX_ = v;
    invalidate();
}
void DisplayObject::setRawScaleY(double v) {
    scaleY_ = v;
    invalidate();
}
void DisplayObject::setRawRotation(double radians) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // fmod keeps the sign and leaves r strictly between −2π and 2π, so one correction is enough:
    // 3π/2 becomes −π/2, and −π becomes π because the lower bound is excluded.
    double r = std::fmod(radians, kTwoPi);
    if (r <= -std::numbers::pi) r += kTwoPi;
    if (r > std::numbers::pi) r -= kTwoPi;
    rotation_ = r;
    invalidate();
}

void DisplayObject::setAlpha(double a) {
    // clamp would let NaN through, so a NaN keeps the previous alpha.
    alpha_ = std::isnan(a) ? alpha_ : std::clamp(a, 0.0, 1.0);
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

// Measures the width in the parent's space at scaleX 1 and divides v by it: an unrotated object 50
// wide there, set to 100, gets scaleX 2 whatever its scale was before. A natural width of 0 or NaN
// fails the test, and the old scale is put back.
void DisplayObject::setRawWidth(double v) {
    double old = scaleX_;
    setRawScaleX(1);
    double natural = width();
    setRawScaleX(natural > 0 ? v / natural : old);
}

void DisplayObject::setRawHeight(double v) {
    double old = scaleY_;
    setRawScaleY(1);
    double natural = height();
    setRawScaleY(natural > 0 ? v / natural : old);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    // Null when the topmost ancestor is not a Stage, as in a detached tree.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::base() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        // The rightmost factor applies first. With pivotX 10, scaleX 2, x 100 and no rotation,
        // local x 10 lands on 100 and local x 15 on 110.
        Matrix m = Matrix::scaling(scaleX_, scaleY_) * Matrix::translation(-pivotX_, -pivotY_);
        if (rotation_ != 0) m = Matrix::rotation(rotation_) * m;
        matrix_ = Matrix::translation(x_, y_) * m;
        matrixDirty_ = false;
    }
    return matrix_;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // Up to the target when it is an ancestor, else through the top.
    Matrix up;
    const DisplayObject* o = this;
    for (; o && o != targetSpace; o = o->parent_) up = o->transformationMatrix() * up;
    // With a null target the walk ends with o null as well, so this returns the product up to and
    // including the top's own matrix.
    if (o == targetSpace) return up;
    Matrix targetUp;
    for (const DisplayObject* t = targetSpace; t; t = t->parent_)
        targetUp = t->transformationMatrix() * targetUp;
    // The target is no ancestor: go up to the top, then down by the inverse of the target's own
    // path. The result has meaning only when both objects share a top.
    return targetUp.inverted() * up;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds(localBounds());
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local, bool forTouch) {
    // The flags count for touches only; without forTouch a hidden object can still be hit.
    if (forTouch && (!visible_ || !touchable_)) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter&, double) {}

events::OrderedEventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

namespace {
// Geometry writes go through the virtual setters, so a subclass that refuses one of them also
// refuses it by name.
const PropertyTable<DisplayObject> kProperties{
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"pivotX", [](const DisplayObject& o) { return o.pivotX(); },
     [](DisplayObject& o, double v) { o.setPivotX(v); }},
    {"pivotY", [](const DisplayObject& o) { return o.pivotY(); },
     [](DisplayObject& o, double v) { o.setPivotY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }},
    {"visible", [](const DisplayObject& o) { return o.visible() ? 1.0 : 0.0; },
     [](DisplayObject& o, double v) { o.setVisible(v != 0); }},
};
}  // namespace

bool DisplayObject::hasNumber(std::string_view name) const {
    return kProperties.has(name) || PropertyHost::hasNumber(name);
}
double DisplayObject::getNumber(std::string_view name) const {
    if (auto v = kProperties.get(*this, name)) return *v;
    return PropertyHost::getNumber(name);
}
void DisplayObject::setNumber(std::string_view name, double value) {
    if (!kProperties.set(*this, name, value)) PropertyHost::setNumber(name, value);
}

}  // namespace platform::display
