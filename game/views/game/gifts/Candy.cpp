/*
 * Shows a candy's picture and carries out its collection, with the picture and burst supplied by
 * the derived kind.
 */
#include "game/views/game/gifts/Candy.h"

#include <functional>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::game::gifts {

using namespace gaming::layouts;

Candy::Candy(GameView* game, std::shared_ptr<platform::display::Texture> texture, Burst burst)
    : GameItem(game), _image(std::make_shared<gaming::components::Image>(std::move(texture))), burst_(burst) {
    addElement(_image, {$width(76)->rcpx(), $height(80)->rcpx(), $hCenter(0), $vCenter(0)});
}

void Candy::pick() {
    // An inactive item is neither counted nor heard.
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickCandy();
    game().pickCandy(*this);
    // Read before GameItem::pick() returns the item to the pool, so the burst still plays where
    // the candy was collected.
    const double lastX = x(), lastY = y();
    GameItem::pick();
    sounds::GameItemSoundManager::getInstance()->playCandy();
    // burst_ is a member pointer, so it needs the factory as its object.
    if (_particleFactor) std::invoke(burst_, *_particleFactor, game(), lastX, lastY);
}

}  // namespace corvath::games::brambletap::views::game::gifts
