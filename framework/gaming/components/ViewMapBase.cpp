/*
 * Scrolls by storing a viewport offset and laying the children out again through a map layout
 * context. Size changes and element additions also refresh the content bounds, which supply the
 * map size on an axis without an explicit one. Named access tries the viewport properties first
 * and passes other names to Sprite.
 */
#include "framework/gaming/components/ViewMapBase.h"

#include <cmath>

#include "framework/gaming/layouts/context/MapLayoutContext.h"
#include "platform/display/PropertyHost.h"

namespace corvath::gaming::components {

namespace {
// Named writes go through the public setters, so a tween step also lays the children out and drops
// non-finite values.
const platform::display::PropertyTable<ViewMapBase> viewPortProperties{
    {"viewPortX", [](const ViewMapBase& m) { return m.viewPortX(); },
     [](ViewMapBase& m, double v) { m.setViewPortX(v); }},
    {"viewPortY", [](const ViewMapBase& m) { return m.viewPortY(); },
     [](ViewMapBase& m, double v) { m.setViewPortY(v); }},
};
}  // namespace

ViewMapBase::ViewMapBase() {
    setLayoutContext(std::make_shared<layouts::context::MapLayoutContext>(this));
}

// The fallback is the right edge, not the width of the bounds: content from 50 to 400 gives 400.
double ViewMapBase::mapWidth() const {
    if (!std::isnan(_mapWidth)) return _mapWidth;
    return _contentBounds ? _contentBounds->right() : 0;
}

double ViewMapBase::mapHeight() const {
    if (!std::isnan(_mapHeight)) return _mapHeight;
    return _contentBounds ? _contentBounds->bottom() : 0;
}

// Rounds down on both sides of zero: 10.7 reads 10 and -0.5 reads -1.
double ViewMapBase::viewPortX() const {
    return std::floor(_viewPortX);
}

double ViewMapBase::viewPortY() const {
    return std::floor(_viewPortY);
}

void ViewMapBase::setViewPortX(double x) {
    if (!std::isfinite(x)) return;
    _viewPortX = x;
    layoutChildren();
}

void ViewMapBase::setViewPortY(double y) {
    if (!std::isfinite(y)) return;
    _viewPortY = y;
    layoutChildren();
}

void ViewMapBase::setActualSize(double w, double h) {
    // The base call goes first, so the bounds are measured after its work; addElementAt keeps the
    // same order.
    Sprite::setActualSize(w, h);
    takeContentBounds();
}

void ViewMapBase::addElementAt(std::shared_ptr<IVisualElement> element, int index, const Layouts& rules) {
    Sprite::addElementAt(std::move(element), index, rules);
    takeContentBounds();
}

void ViewMapBase::takeContentBounds() {
    _contentBounds = getBounds(parent());
}

bool ViewMapBase::hasNumber(std::string_view name) const {
    return viewPortProperties.has(name) || Sprite::hasNumber(name);
}

double ViewMapBase::getNumber(std::string_view name) const {
    if (auto v = viewPortProperties.get(*this, name)) return *v;
    return Sprite::getNumber(name);
}

void ViewMapBase::setNumber(std::string_view name, double value) {
    if (!viewPortProperties.set(*this, name, value)) Sprite::setNumber(name, value);
}

}  // namespace corvath::gaming::components
