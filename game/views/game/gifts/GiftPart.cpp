/*
 * Carries one toy part through a fall and reports it when collected. setPart() builds the picture
 * for the part, drop() starts the fall and asks for the hint, and pick() hands the same part to
 * the generator and the play screen.
 */
#include "game/views/game/gifts/GiftPart.h"

#include "framework/gaming/components/Image.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/LevelTextureState.h"
#include "game/views/GameView.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game::gifts {

using namespace gaming::layouts;
using gaming::components::Image;

GiftPart::GiftPart(GameView* game)
    : GameItem(game),
      _levelTextureState(gaming::core::SingletonLocator::getInstance<textures::LevelTextureState>()) {}

void GiftPart::setPart(std::shared_ptr<model::Part> part) {
    _part = std::move(part);
    // A pooled item still has its former picture; without this the pictures would pile up.
    if (_image) removeElement(_image);
    std::shared_ptr<platform::display::Texture> texture;
    // If a link is missing the texture stays null, and an Image without a picture is added.
    if (_part && _part->level && _levelTextureState)
        texture =
            _levelTextureState->getLevelTexturePartById(_part->level->uid, static_cast<int>(_part->index));
    _image = std::make_shared<Image>(texture);
    _image->setTouchable(false);
    // Behind the hit square and the frost, which a later freeze shows over it.
    addElementAt(_image, 0, {$width(76)->rcpx(), $height(80)->rcpx(), $hCenter(0), $vCenter(0)});
}

void GiftPart::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    help::HelpView::show(game(), HINT, self(), 0.5);
}

void GiftPart::pick() {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickGiftPart(_part);
    game().pickGiftPart(*this, _part);
    // Saved while the item is still in place, because the sparkle plays after the item has gone
    // back to the pool.
    const double lastX = x(), lastY = y();
    GameItem::pick();
    if (_particleFactor) _particleFactor->playPickGiftPart(game(), lastX, lastY);
    sounds::GameItemSoundManager::getInstance()->playToyPart();
}

}  // namespace corvath::games::brambletap::views::game::gifts
