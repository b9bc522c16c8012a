#include "game/views/game/SlowTime.h"

#include "framework/gaming/components/Image.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/help/HelpRequest.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;

SlowTime::SlowTime(GameView* game)
    : GameItem(game), _image(std::make_shared<gaming::components::Image>(gameItemTextures().timeMachine())) {
    _image->setTouchable(false);
    addElement(_image, {$hCenter(0), $vCenter(0)});
}

void SlowTime::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    help::HelpRequest::show(game(), HINT, self(), 0.5);
}

void SlowTime::pick() {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickSlowTime();
    game().pickSlowTime();
    GameItem::pick();
    sounds::GameItemSoundManager::getInstance()->playSlowTime();
}

}  // namespace corvath::games::brambletap::views::game
