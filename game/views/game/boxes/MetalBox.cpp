/*
 * Describes a box of five stages and leaves the stepping between them to Box; only the hint and
 * the generator's pick are chosen here.
 */
#include "game/views/game/boxes/MetalBox.h"

#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

MetalBox::MetalBox(GameView* game) : Box(game) {
    // The order of these calls is the order of damage, since playClip finds a stage by its
    // position in _clips.
    addClip(gameItemTextures().boxMetal());
    addClip(gameItemTextures().boxMetalDamagedA());
    addClip(gameItemTextures().boxMetalDamagedB());
    addClip(gameItemTextures().boxMetalDamagedC());
    addClip(gameItemTextures().boxMetalDamagedD());
    setTapFeedback({&factories::ParticleFactory::playPickMetal, &sounds::GameItemSoundManager::playMetalBox});
}

void MetalBox::start() {
    Box::start();
    showHint(help::HelpView::METAL_BOX);
}

void MetalBox::pick() {
    openWith(&factories::LevelFactory::pickMetalBox);
}

}  // namespace corvath::games::brambletap::views::game::boxes
