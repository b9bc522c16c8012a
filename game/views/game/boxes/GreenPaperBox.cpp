/*
 * Has a single clip, so one tap on an unfrozen box opens it or fires its trap; opening goes
 * through openWith with the paper pick and the green burst.
 */
#include "game/views/game/boxes/GreenPaperBox.h"

#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

GreenPaperBox::GreenPaperBox(GameView* game) : Box(game) {
    addClip(gameItemTextures().boxGreen());
}

void GreenPaperBox::start() {
    Box::start();
    showHint(help::HelpView::PAPER_BOX);
}

void GreenPaperBox::pick() {
    openWith(&factories::LevelFactory::pickPaperBox, &factories::ParticleFactory::playPickGreen);
}

}  // namespace corvath::games::brambletap::views::game::boxes
