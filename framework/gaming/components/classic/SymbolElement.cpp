/*
 * Applies the results of layout to a vector symbol as scale and position, and leaves an axis as it
 * is when its number is NaN.
 */
#include "framework/gaming/components/classic/SymbolElement.h"

#include <cmath>
#include <stdexcept>

#include "framework/gaming/components/IVisualContainer.h"
#include "platform/vector/classic/Sprite.h"

namespace corvath::gaming::components::classic {

std::shared_ptr<ILayoutContext> SymbolElement::parentContext() const {
    return contextOfParent(parent());
}

void SymbolElement::setActualSize(double w, double h) {
    // Through the scale, from the view size: a size of 0 must not stick.
    if (!std::isnan(w) && viewWidth() > 0) setScaleX(w / viewWidth());
    // The view height does not depend on the scale, so calls do not build on one another: for a
    // view 200 high, 50 gives 0.25 and 100 gives 0.5.
    if (!std::isnan(h) && viewHeight() > 0) setScaleY(h / viewHeight());
}

void SymbolElement::setActualPosition(double x, double y) {
    if (!std::isnan(x)) setX(x);
    if (!std::isnan(y)) setY(y);
}

void SymbolElement::setActualPivots(double px, double py) {
    if (!std::isnan(px) || !std::isnan(py))
        throw std::logic_error("Classic based components don't support pivots.");
}

}  // namespace corvath::gaming::components::classic
