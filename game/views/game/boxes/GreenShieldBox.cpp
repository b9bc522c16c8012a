/*
 * Adds the green picture as its only stage, beneath the shield that the base constructor has
 * already placed.
 */
#include "game/views/game/boxes/GreenShieldBox.h"

#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

GreenShieldBox::GreenShieldBox(GameView* game) : ShieldBox(game) {
    addClip(gameItemTextures().boxGreen());
}

}  // namespace corvath::games::brambletap::views::game::boxes
