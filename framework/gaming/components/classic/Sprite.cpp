/*
 * Adapts a classic display object to the layout system. Layout code moves and sizes it through the
 * setActual methods, while the plain position and size setters throw. An explicit size is kept
 * here per axis and drives the layout of the children; adding an element with rules attaches it
 * first and lays it out afterwards. Children of a subclass are built on the first arrival on the
 * stage.
 */
#include "framework/gaming/components/classic/Sprite.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::gaming::components::classic {

using platform::vector::classic::DisplayObject;

namespace {

[[noreturn]] void forbidden() {
    throw std::logic_error("Forbidden, use layouts");
}

// A null element fails the cast too and throws here, before the child list is touched.
std::shared_ptr<DisplayObject> displayObjectOf(const std::shared_ptr<IVisualElement>& element) {
    auto object = std::dynamic_pointer_cast<DisplayObject>(element);
    if (!object) throw std::invalid_argument("Not a classic display object");
    return object;
}

}  // namespace

Sprite::Sprite() {
    // The highest priority, so the children exist before any other listener
    // of this object hears of the stage.
    addedToStage_ = addEventListener(
        "addedToStage",
        [this](platform::events::Event&) {
            // Removed before createChildren runs, so building the children cannot trigger this
            // listener a second time.
            removeEventListener(addedToStage_);
            createChildren();
        },
        std::numeric_limits<std::int32_t>::max());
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
    auto object = displayObjectOf(element);
    // A child that is here already moves; numChildren then means the top.
    if (object->parent() == this && index == numChildren()) --index;
    // The element needs its parent before layout(), because parentContext is looked up from the
    // parent.
    addChildAt(object, index);
    if (rules.empty()) return;
    element->addLayout(rules);
    element->layout();
}

std::shared_ptr<IVisualElement> Sprite::removeElement(const std::shared_ptr<IVisualElement>& element) {
    removeChild(*displayObjectOf(element));
    return element;
}

std::shared_ptr<IVisualElement> Sprite::removeElementAt(int index) {
    // The result is null when the removed child is not a visual element; the child is removed all
    // the same.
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
    // The qualified call is essential: a plain setX would reach the override below and throw. A
    // NaN axis keeps its position.
    if (!std::isnan(x)) DisplayObject::setX(x);
    if (!std::isnan(y)) DisplayObject::setY(y);
}

void Sprite::setActualSize(double w, double h) {
    // The size is only stored, not written to the platform object. Both axes are stored before the
    // children are laid out, so they see the complete new size; (300, NaN) changes the width alone
    // and still triggers a layout.
    if (!std::isnan(w)) _width = w;
    if (!std::isnan(h)) _height = h;
    if (!std::isnan(w) || !std::isnan(h)) layoutChildren();
}

void Sprite::setActualPivots(double px, double py) {
    if (!std::isnan(px) || !std::isnan(py))
        throw std::logic_error("Classic based components don't support pivots.");
}

// These overrides stop direct writes, which would bypass the layout rules; setActualPosition and
// setActualSize are the way in.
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

}  // namespace corvath::gaming::components::classic
