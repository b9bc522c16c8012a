#pragma once
// YellowShieldBox: the shield box with the yellow paper box's picture.
#include "game/views/game/boxes/ShieldBox.h"

namespace corvath::games::brambletap::views::game::boxes {

class YellowShieldBox : public ShieldBox {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::YELLOW_SHIELD_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<YellowShieldBox>& c) {
        c.base<ShieldBox>().constructor<GameView*>();
    }

    explicit YellowShieldBox(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::boxes
