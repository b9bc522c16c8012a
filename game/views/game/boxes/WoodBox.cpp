/*
 * Gives the wooden box its two pictures, tap effects and hint, and opens it through Box's
 * openWith().
 */
#include "game/views/game/boxes/WoodBox.h"

#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

WoodBox::WoodBox(GameView* game) : Box(game) {
    // Clip order is damage order: whole, then cracked.
    addClip(gameItemTextures().boxWood());
    addClip(gameItemTextures().boxWoodDamaged());
    setTapFeedback({&factories::ParticleFactory::playPickWood, &sounds::GameItemSoundManager::playWoodBox});
}

void WoodBox::start() {
    Box::start();
    showHint(help::HelpView::WOOD_BOX);
}

void WoodBox::pick() {
    // No burst is passed: the splinters belong to the tap feedback.
    openWith(&factories::LevelFactory::pickWoodBox);
}

}  // namespace corvath::games::brambletap::views::game::boxes
