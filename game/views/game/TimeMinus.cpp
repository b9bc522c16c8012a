#include "game/views/game/TimeMinus.h"

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/help/HelpRequest.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;

TimeMinus::TimeMinus(GameView* game) : GameItem(game) {
    auto picture = std::make_shared<gaming::components::Image>(gameItemTextures().timerMinus());
    picture->setTouchable(false);
    addElement(picture, {$width(72)->rcpx(), $height(90)->rcpx(), $hCenter(0), $vCenter(0)});
}

void TimeMinus::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    help::HelpRequest::show(game(), HINT, self(), 0.5);
}

void TimeMinus::pick() {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickTimeMinus();
    game().pickTimeMinus();
    GameItem::pick();
    sounds::GameItemSoundManager::getInstance()->playTimeMinus();
}

}  // namespace corvath::games::brambletap::views::game
