#pragma once
// GreenShieldBox: the shield box with the green paper box's picture.
#include "game/views/game/boxes/ShieldBox.h"

namespace corvath::games::brambletap::views::game::boxes {

class GreenShieldBox : public ShieldBox {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::GREEN_SHIELD_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<GreenShieldBox>& c) {
        c.base<ShieldBox>().constructor<GameView*>();
    }

    explicit GreenShieldBox(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::boxes
