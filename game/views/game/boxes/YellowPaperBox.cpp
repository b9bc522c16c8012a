/*
 * Configures Box with a single yellow picture, the paper box's hint at each start, and an opening
 * that tells the level generator.
 */
#include "game/views/game/boxes/YellowPaperBox.h"

#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

YellowPaperBox::YellowPaperBox(GameView* game) : Box(game) {
    addClip(gameItemTextures().boxYellow());
}

void YellowPaperBox::start() {
    Box::start();
    showHint(help::HelpView::PAPER_BOX);
}

void YellowPaperBox::pick() {
    // The burst accompanies the opening itself, since no tap feedback is set.
    openWith(&factories::LevelFactory::pickPaperBox, &factories::ParticleFactory::playPickYellow);
}

}  // namespace corvath::games::brambletap::views::game::boxes
