/*
 * Adds the yellow box picture to a shield box; the behaviour is ShieldBox's own.
 */
#include "game/views/game/boxes/YellowShieldBox.h"

#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

YellowShieldBox::YellowShieldBox(GameView* game) : ShieldBox(game) {
    addClip(gameItemTextures().boxYellow());
}

}  // namespace corvath::games::brambletap::views::game::boxes
