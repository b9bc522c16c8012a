/*
 * Has a single clip, so one tap on an unfrozen box opens it or fires its trap; opening shares the
 * paper pick with the green box but uses the red burst.
 */
#include "game/views/game/boxes/RedPaperBox.h"

#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::boxes {

RedPaperBox::RedPaperBox(GameView* game) : Box(game) {
    addClip(gameItemTextures().boxRed());
}

void RedPaperBox::start() {
    Box::start();
    showHint(help::HelpView::PAPER_BOX);
}

void RedPaperBox::pick() {
    openWith(&factories::LevelFactory::pickPaperBox, &factories::ParticleFactory::playPickRed);
}

}  // namespace corvath::games::brambletap::views::game::boxes
