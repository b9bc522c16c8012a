/*
 * Sets itself apart by constructor arguments alone: a picture, a size, a hint number and the
 * generator, view and sound members that TimeItem receives as pointers.
 */
#include "game/views/game/TimePlus.h"

#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::game {

TimePlus::TimePlus(GameView* game)
    : TimeItem(game,
               {&textures::GameItemTextures::timerPlus, 72, 90, HINT, &factories::LevelFactory::pickTimePlus,
                &GameView::pickTimePlus, &sounds::GameItemSoundManager::playTimePlus}) {}

}  // namespace corvath::games::brambletap::views::game
