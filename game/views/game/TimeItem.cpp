/*
 * Runs a collectable item whose differences lie in its Kind: drop() asks for the kind's hint, and
 * pick() calls through its member pointers on the generator, the play screen and the sound
 * manager.
 */
#include "game/views/game/TimeItem.h"

#include <functional>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;

TimeItem::TimeItem(GameView* game, const Kind& kind)
    : GameItem(game),
      _image(std::make_shared<gaming::components::Image>((gameItemTextures().*kind.picture)())),
      kind_(kind) {
    _image->setTouchable(false);
    addElement(_image,
               {$width(kind.widthRcpx)->rcpx(), $height(kind.heightRcpx)->rcpx(), $hCenter(0), $vCenter(0)});
}

void TimeItem::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    help::HelpView::show(game(), kind_.hint, self(), 0.5);
}

void TimeItem::pick() {
    // Keeps a second tap on an item already released from counting and applying it twice.
    if (!isActive()) return;
    // Without a generator the use goes uncounted, but the effect still applies.
    if (auto generator = game().levelFactory) std::invoke(kind_.generatorPick, *generator);
    std::invoke(kind_.screenPick, game());
    GameItem::pick();
    std::invoke(kind_.sound, *sounds::GameItemSoundManager::getInstance());
}

}  // namespace corvath::games::brambletap::views::game
