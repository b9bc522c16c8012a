#include "game/views/game/TimePlus.h"

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/help/HelpRequest.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;

TimePlus::TimePlus(GameView* game) : GameItem(game) {
    auto picture = std::make_shared<gaming::components::Image>(gameItemTextures().timerPlus());
    picture->setTouchable(false);
    addElement(picture, {$width(72)->rcpx(), $height(90)->rcpx(), $hCenter(0), $vCenter(0)});
}

void TimePlus::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    help::HelpRequest::show(game(), HINT, self(), 0.5);
}

void TimePlus::pick() {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickTimePlus();
    game().pickTimePlus();
    GameItem::pick();
    sounds::GameItemSoundManager::getInstance()->playTimePlus();
}

}  // namespace corvath::games::brambletap::views::game
