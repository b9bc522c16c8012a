#pragma once
// CardParts: the pieces the carousel cards share. Every picture and text of a
// card is untouchable (the card itself takes the touches), and the card art,
// the shade and the lock stand at the same places on every card:
//   art    400 x 520 "rcpx", centred (overhanging the 384 x 502 card)
//   shade  384 x 502 "rcpx", centred
//   lock   at the texture's own size, centred horizontally, a little above the centre
#include <memory>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/ILayout.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

class CardParts {
public:
    CardParts() = delete;

    // An untouchable image of the texture (null draws nothing).
    static std::shared_ptr<gaming::components::Image> image(
        std::shared_ptr<platform::display::Texture> texture);

    static gaming::layouts::Layouts artRules();
    static gaming::layouts::Layouts shadeRules();
    static gaming::layouts::Layouts lockRules();
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
