#pragma once
// RedShieldBox: the shield box with the red paper box's picture.
#include "game/views/game/boxes/ShieldBox.h"

namespace corvath::games::brambletap::views::game::boxes {

class RedShieldBox : public ShieldBox {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::RED_SHIELD_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<RedShieldBox>& c) {
        c.base<ShieldBox>().constructor<GameView*>();
    }

    explicit RedShieldBox(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::boxes
