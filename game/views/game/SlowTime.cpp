/*
 * Describes the slow-motion item to TimeItem, whose inherited drop() and pick() do the work. The
 * two pickSlowTime entries belong to different classes: the level generator's comes first, then
 * the play screen's.
 */
#include "game/views/game/SlowTime.h"

#include "framework/gaming/effects/IAnimation.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::game {

using gaming::effects::NaN;

SlowTime::SlowTime(GameView* game)
    : TimeItem(game, {&textures::GameItemTextures::timeMachine, NaN, NaN, HINT,
                      &factories::LevelFactory::pickSlowTime, &GameView::pickSlowTime,
                      &sounds::GameItemSoundManager::playSlowTime}) {}

}  // namespace corvath::games::brambletap::views::game
