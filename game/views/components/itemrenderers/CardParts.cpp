/*
 * Builds the untouchable images and the placement rules that several cards use, so that their art,
 * shade and lock line up.
 */
#include "game/views/components/itemrenderers/CardParts.h"

#include "framework/gaming/layouts/Rules.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;

std::shared_ptr<gaming::components::Image> CardParts::image(
    std::shared_ptr<platform::display::Texture> texture) {
    auto image = std::make_shared<gaming::components::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

Layouts CardParts::artRules() {
    // The art passes the 384 x 502 card by 8 units at each side and by 9 at top and bottom.
    return {$width(400)->rcpx(), $height(520)->rcpx(), $hCenter(0), $vCenter(0)};
}

Layouts CardParts::shadeRules() {
    return {$width(384)->rcpx(), $height(502)->rcpx(), $hCenter(0), $vCenter(0)};
}

Layouts CardParts::lockRules() {
    return {$hCenter(0), $vCenter(-30)->rcpx()};
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
