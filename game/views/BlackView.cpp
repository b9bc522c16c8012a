/*
 * Sizes the quad in percent of the view, so the black needs no resizing code of its own.
 */
#include "game/views/BlackView.h"

#include "framework/gaming/layouts/Rules.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;

BlackView::BlackView() : background(std::make_shared<gaming::components::Quad>(0x000000)) {
    addElement(background, {$width(100)->pct(), $height(100)->pct()});
}

}  // namespace corvath::games::brambletap::views
