/*
 * Passes its picture, size, hint number and three member-function pointers to the TimeItem
 * constructor; the class overrides nothing, so how it is collected is decided by that base.
 */
#include "game/views/game/TimeMinus.h"

#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::game {

TimeMinus::TimeMinus(GameView* game)
    : TimeItem(game, {&textures::GameItemTextures::timerMinus, 72, 90, HINT,
                      &factories::LevelFactory::pickTimeMinus, &GameView::pickTimeMinus,
                      &sounds::GameItemSoundManager::playTimeMinus}) {}

}  // namespace corvath::games::brambletap::views::game
