/*
 * Wraps a container and chooses the rules of each element added through it. Both add methods work
 * out a slot, ask the virtual getElementLayouts for its rules and pass them to the container with
 * the element. The remaining methods forward, so the template has no children or geometry of its
 * own, and the placeholders are its only added state.
 */
#include "framework/gaming/layouts/templates/Template.h"

namespace corvath::gaming::layouts::templates {

Template::Template(std::shared_ptr<components::Sprite> container) : _container(std::move(container)) {}

void Template::addPlaceHolder(const Layouts& rules) {
    placeHolders.push_back(std::make_shared<PlaceHolder>(rules));
}

// Returns a copy of the list, but the rule objects in it stay shared with the placeholder. A slot
// past the last placeholder gives an empty list rather than an error.
Layouts Template::getElementLayouts(std::uint32_t index) {
    return index < placeHolders.size() ? placeHolders[index]->getLayoutArray() : Layouts{};
}

void Template::addElement(std::shared_ptr<IVisualElement> element, const Layouts&) {
    // Read before the addition, when the child count equals the index the new element will take:
    // with one child present, it gets the rules of placeholder 1.
    const int slot = _container->numChildren();
    _container->addElement(std::move(element), getElementLayouts(static_cast<std::uint32_t>(slot)));
}

// The slot is the insertion index, not the child count. Only the new element is given rules here;
// siblings moved along are not matched to their new slots. The sign test comes before the cast,
// since -1 would reach getElementLayouts as 4294967295.
void Template::addElementAt(std::shared_ptr<IVisualElement> element, int index, const Layouts&) {
    // A negative index gets no rules; the container refuses it.
    const Layouts rules = index >= 0 ? getElementLayouts(static_cast<std::uint32_t>(index)) : Layouts{};
    _container->addElementAt(std::move(element), index, rules);
}

std::shared_ptr<components::IVisualElement> Template::removeElement(
    const std::shared_ptr<IVisualElement>& element) {
    return _container->removeElement(element);
}

std::shared_ptr<components::IVisualElement> Template::removeElementAt(int index) {
    return _container->removeElementAt(index);
}

int Template::numChildren() const {
    return _container->numChildren();
}

void Template::layoutChildren() {
    _container->layoutChildren();
}

void Template::setLayoutContext(std::shared_ptr<ILayoutContext> context) {
    _container->setLayoutContext(std::move(context));
}

std::shared_ptr<ILayoutContext> Template::layoutContext() {
    return _container->layoutContext();
}

void Template::layout() {
    _container->layout();
}

// These rules place the container itself; rules for its children go through addPlaceHolder.
ILayoutManager& Template::addLayout(const Layouts& rules) {
    return _container->addLayout(rules);
}

ILayoutManager& Template::removeLayout(LayoutBuilder builder) {
    return _container->removeLayout(builder);
}

Layouts Template::getLayouts() const {
    return _container->getLayouts();
}

std::shared_ptr<ILayout> Template::getLayout(LayoutBuilder builder) const {
    return _container->getLayout(builder);
}

void Template::setLayoutValue(LayoutBuilder builder, double value, std::optional<std::string_view> units) {
    _container->setLayoutValue(builder, value, units);
}

// The context is the one the container is laid out in, while layoutContext() is the one it offers
// its children.
std::shared_ptr<ILayoutContext> Template::parentContext() const {
    return _container->parentContext();
}

double Template::x() const {
    return _container->x();
}

double Template::y() const {
    return _container->y();
}

void Template::setX(double x) {
    _container->setX(x);
}

void Template::setY(double y) {
    _container->setY(y);
}

double Template::width() const {
    return _container->width();
}

double Template::height() const {
    return _container->height();
}

void Template::setActualSize(double w, double h) {
    _container->setActualSize(w, h);
}

void Template::setActualPosition(double x, double y) {
    _container->setActualPosition(x, y);
}

double Template::pivotX() const {
    return _container->pivotX();
}

double Template::pivotY() const {
    return _container->pivotY();
}

void Template::setActualPivots(double px, double py) {
    _container->setActualPivots(px, py);
}

}  // namespace corvath::gaming::layouts::templates
