/*
 * Configures the shared laser for blue and collects items by position before the base class makes
 * its own check.
 */
#include "game/views/game/BlueLaser.h"

#include "game/factories/LevelFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game {

BlueLaser::BlueLaser(GameView* game)
    : Laser(game, {&Items::laserEffectBlueLeft, &Items::laserEffectBlueRight, &Items::laserEffectBlue, 150,
                   13, &factories::LevelFactory::pickBlueLaser}) {}

void BlueLaser::checkCollision() {
    pickWhere([this](GameItem& item) {
        // y is the centre: an item at 470 and 80 high ends at 510, past a line at 500.
        return !item.isKindOf(ItemClasses::BOX) && item.y() + item.height() / 2 > y();
    });
    Laser::checkCollision();
}

}  // namespace corvath::games::brambletap::views::game
