/*
 * Adds the red picture as its only stage, beneath the shield that the base constructor has already
 * placed.
 */
#include "game/views/game/boxes/RedShieldBox.h"

#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

RedShieldBox::RedShieldBox(GameView* game) : ShieldBox(game) {
    addClip(gameItemTextures().boxRed());
}

}  // namespace corvath::games::brambletap::views::game::boxes
