#include "framework/gaming/layouts/LayoutTarget.h"

#include <limits>

#include "framework/gaming/components/IVisualElement.h"

namespace corvath::gaming::layouts {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double flagged(bool changed, double value) {
    return changed ? value : NaN;
}
}  // namespace

void LayoutTarget::reset(const components::IVisualElement& element) {
    *this = LayoutTarget();
    _x = element.x();
    _y = element.y();
    _width = element.width();
    _height = element.height();
    _pivotX = element.pivotX();
    _pivotY = element.pivotY();
}

void LayoutTarget::apply(components::IVisualElement& element) const {
    // Read everything first: the size apply lays out the element's subtree,
    // which must not change what is applied after it.
    const double x = flagged(_xChanged, _x), y = flagged(_yChanged, _y);
    const double width = flagged(_widthChanged, _width), height = flagged(_heightChanged, _height);
    const double pivotX = flagged(_pivotXChanged, _pivotX), pivotY = flagged(_pivotYChanged, _pivotY);
    element.setActualPosition(x, y);
    element.setActualSize(width, height);
    element.setActualPivots(pivotX, pivotY);
}

}  // namespace corvath::gaming::layouts
