/*
 * Stores the geometry a pass produces, with the parent's layout context as the basis for its
 * rules.
 */
#include "framework/gaming/layouts/LayoutMock.h"

#include <cmath>

namespace corvath::gaming::layouts {

namespace {
// A pass sends NaN for values no rule set: setActualSize(NaN, 40) changes only the height.
void keepUnlessNaN(double& field, double value) {
    if (!std::isnan(value)) field = value;
}
}  // namespace

std::shared_ptr<context::ILayoutContext> LayoutMock::parentContext() const {
    return parent ? parent->layoutContext() : nullptr;
}

void LayoutMock::setActualSize(double w, double h) {
    keepUnlessNaN(_width, w);
    keepUnlessNaN(_height, h);
}

void LayoutMock::setActualPosition(double x, double y) {
    keepUnlessNaN(_x, x);
    keepUnlessNaN(_y, y);
}

void LayoutMock::setActualPivots(double px, double py) {
    keepUnlessNaN(_pivotX, px);
    keepUnlessNaN(_pivotY, py);
}

}  // namespace corvath::gaming::layouts
