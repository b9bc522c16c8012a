/*
 * Redraws the cover at each new size; a NaN size still reaches the base class but leaves the
 * earlier drawing alone.
 */
#include "game/views/LostContextView.h"

#include <cmath>

namespace corvath::games::brambletap::views {

void LostContextView::setActualSize(double w, double h) {
    Sprite::setActualSize(w, h);
    if (std::isnan(w) || std::isnan(h)) return;
    graphics().clear();
    graphics().beginFill(COLOR);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
}

}  // namespace corvath::games::brambletap::views
