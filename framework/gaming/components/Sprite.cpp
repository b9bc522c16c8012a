/*
 * Implements a display container whose geometry belongs to layout. Adding an element makes it a
 * child first and then lays it out, and a new explicit size is stored before the children are laid
 * out against it. The same explicit size feeds clipping, where drawing and hit testing share the
 * clipContent test. Nested clips cooperate through one static scissor record, which each clipping
 * container narrows and then restores.
 */
#include "framework/gaming/components/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "framework/gaming/layouts/context/BasicLayoutContext.h"
#include "platform/display/Painter.h"

namespace corvath::gaming::components {

using platform::display::DisplayObject;
using platform::display::Point;

namespace {

[[noreturn]] void forbidden() {
    throw std::logic_error("Forbidden, use layouts");
}

std::shared_ptr<DisplayObject> displayObjectOf(const std::shared_ptr<IVisualElement>& element) {
    auto object = std::dynamic_pointer_cast<DisplayObject>(element);
    // A null element fails the cast too and throws the same exception.
    if (!object) throw std::invalid_argument("Not a GPU display object");
    return object;
}

// Puts the previous scissor back when a clipping container is done drawing,
// also when a child's drawing throws.
class ScissorRestore {
public:
    ScissorRestore(Sprite::Painter& painter, std::optional<Sprite::Rect> previous)
        : painter_(painter), previous_(previous) {}
    ~ScissorRestore() {
        // Flushed first, so that what the container has queued is drawn under its own clip and not
        // the restored one.
        painter_.flush();
        Sprite::setScissorRectangle(painter_, previous_);
    }
    ScissorRestore(const ScissorRestore&) = delete;
    ScissorRestore& operator=(const ScissorRestore&) = delete;

private:
    Sprite::Painter& painter_;
    std::optional<Sprite::Rect> previous_;
};

}  // namespace

void Sprite::setScissorRectangle(Painter& painter, std::optional<Rect> rect) {
    painter.setScissor(rect);
    // render reads this record as the outer clip, so the scissor has to change through this method
    // for the two to agree.
    _currentScissorRectangle = rect;
}

void Sprite::setTouchableWhereTransparent(bool value) {
    if (value == _touchableWhereTransparent) return;
    _touchableWhereTransparent = value;
    if (value) {
        mouseShield = std::make_shared<platform::display::Quad>();
        mouseShield->setAlpha(0);
        // Measured before the quad becomes a child, so without an explicit size it takes the
        // bounds of the other children.
        mouseShield->setWidth(width());
        mouseShield->setHeight(height());
        addChildAt(mouseShield, 0);
    } else {
        removeChild(mouseShield.get());
        mouseShield.reset();
    }
}

bool Sprite::clipContent() const {
    // Reports whether clipping is in effect, not just the flag: after setClipContent(true) it
    // still reads false while either axis has no explicit size.
    return _clipContent && rotation() == 0 && !std::isnan(_width) && !std::isnan(_height);
}

std::shared_ptr<ILayoutContext> Sprite::layoutContext() {
    if (!_layoutContext) _layoutContext = std::make_shared<layouts::context::BasicLayoutContext>(this);
    return _layoutContext;
}

void Sprite::layoutChildren() {
    layoutElements(childrenSnapshot());
}

void Sprite::addElement(std::shared_ptr<IVisualElement> element, const Layouts& rules) {
    addElementAt(std::move(element), numChildren(), rules);
}

void Sprite::addElementAt(std::shared_ptr<IVisualElement> element, int index, const Layouts& rules) {
    // The cast throws before anything changes. The child is added before its layout because
    // parentContext() is found through parent().
    addChildAt(displayObjectOf(element), index);
    if (!rules.empty()) element->addLayout(rules);
    if (!element->getLayouts().empty()) element->layout();
}

std::shared_ptr<IVisualElement> Sprite::removeElement(const std::shared_ptr<IVisualElement>& element) {
    removeChild(displayObjectOf(element).get());
    return element;
}

std::shared_ptr<IVisualElement> Sprite::removeElementAt(int index) {
    // The child is removed in any case; the result is null when it is no visual element, such as
    // the hit-area quad at index 0.
    return std::dynamic_pointer_cast<IVisualElement>(removeChildAt(index));
}

std::shared_ptr<ILayoutContext> Sprite::parentContext() const {
    return contextOfParent(parent());
}

double Sprite::width() const {
    return std::isnan(_width) ? DisplayObject::width() : _width;
}

double Sprite::height() const {
    return std::isnan(_height) ? DisplayObject::height() : _height;
}

void Sprite::setActualPosition(double x, double y) {
    // Uses the raw setters, since setX and setY throw here.
    if (!std::isnan(x)) setRawX(x);
    if (!std::isnan(y)) setRawY(y);
}

void Sprite::setActualSize(double w, double h) {
    if (!std::isnan(w)) _width = w;
    if (!std::isnan(h)) _height = h;
    // The new size must be stored by now, because children read it through width() and height()
    // during their layout.
    if (!std::isnan(w) || !std::isnan(h)) layoutChildren();
    if (mouseShield) {
        mouseShield->setWidth(width());
        mouseShield->setHeight(height());
    }
}

void Sprite::setActualPivots(double px, double py) {
    if (!std::isnan(px)) setRawPivotX(px);
    if (!std::isnan(py)) setRawPivotY(py);
}

// These override virtual setters, so a call through a platform base pointer is refused as well.
void Sprite::setX(double) {
    forbidden();
}
void Sprite::setY(double) {
    forbidden();
}
void Sprite::setWidth(double) {
    forbidden();
}
void Sprite::setHeight(double) {
    forbidden();
}
void Sprite::setPivotX(double) {
    forbidden();
}
void Sprite::setPivotY(double) {
    forbidden();
}

Sprite::Rect Sprite::getClipRect() const {
    // Needs both explicit sizes; hitTest calls it only after clipContent() has confirmed them.
    return getTransformationMatrix(nullptr).transformBounds({0, 0, _width, _height});
}

void Sprite::render(Painter& painter, double parentAlpha) {
    if (!clipContent()) return platform::display::Sprite::render(painter, parentAlpha);
    const std::optional<Rect> previous = _currentScissorRectangle;
    // The painter's matrix maps this container into the target (the stage on
    // the screen), so the box is right inside render textures too.
    Rect clip = painter.matrix().transformBounds({0, 0, _width, _height});
    // An inner box can only narrow the outer one: (50, 50) sized 100 × 100 inside (0, 0) sized 100
    // × 100 leaves 50 × 50.
    if (previous) clip = clip.intersection(*previous);
    // Sends out what was queued earlier while the previous scissor still applies.
    painter.flush();
    if (clip.isEmpty()) return;
    setScissorRectangle(painter, clip);
    ScissorRestore restore(painter, previous);
    platform::display::Sprite::render(painter, parentAlpha);
}

DisplayObject* Sprite::hitTest(const Point& local, bool forTouch) {
    if (!clipContent()) return platform::display::Sprite::hitTest(local, forTouch);
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The clip box is in stage coordinates, so the local point is converted first. A point outside
    // it also misses children that extend beyond the box.
    if (!getClipRect().contains(localToGlobal(local))) return nullptr;
    return platform::display::Sprite::hitTest(local, forTouch);
}

}  // namespace corvath::gaming::components
