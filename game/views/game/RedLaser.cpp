/*
 * Gives the base the red laser's description and the test for its passes: boxes whose y lies in a
 * band around the beam.
 */
#include "game/views/game/RedLaser.h"

#include "game/factories/LevelFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game {

RedLaser::RedLaser(GameView* game)
    : Laser(game, {&Items::laserEffectRedLeft, &Items::laserEffectRedRight, &Items::laserEffectRed, LINE_RCPX,
                   HINT, &factories::LevelFactory::pickRedLaser}) {}

void RedLaser::checkCollision() {
    // With the laser at y 100 and 40 high, a box 60 high passes for y between 70 and 140, both
    // ends excluded.
    pickWhere([this](GameItem& item) {
        return item.isKindOf(ItemClasses::BOX) && item.y() + item.height() / 2 > y() &&
               item.y() < y() + height();
    });
    Laser::checkCollision();
}

}  // namespace corvath::games::brambletap::views::game
