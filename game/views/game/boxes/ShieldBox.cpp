/*
 * Blinks a shield over the box and lets touches through by its current alpha. afterPause waits and
 * calls shieldStep, which plays one fade whose end calls afterPause again. _fadeDownState
 * remembers the direction last taken and is kept from one fall to the next.
 */
#include "game/views/game/boxes/ShieldBox.h"

#include <cmath>

#include "framework/core/async/Future.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"

namespace corvath::games::brambletap::views::game::boxes {

using namespace gaming::layouts;
using emberlith::core::async::Future;
using gaming::components::Image;
using gaming::core::GameGlobals;
using gaming::effects::Fade;

namespace {
constexpr double SHIELD_SIZE_RCPX = 90;
}

ShieldBox::ShieldBox(GameView* game)
    : Box(game),
      _shield(std::make_shared<Image>(gameItemTextures().shield())),
      _fadeEffect(std::make_shared<Fade>(_shield, FADE_MS)) {
    moveSpeed = 0.15 * GameGlobals::stageSize().y;
    _shield->setTouchable(false);
    addElement(_shield, {$width(SHIELD_SIZE_RCPX)->rcpx(), $height(SHIELD_SIZE_RCPX)->rcpx(), $hCenter(0),
                         $vCenter(0)});
    _fadeEffect->setTransition("easeIn");
    // The juggler is read once, here, so the view must have it before it makes shield boxes.
    _fadeEffect->setJuggler(game->juggler);
}

void ShieldBox::start() {
    Box::start();
    _shield->setVisible(true);
    afterPause();
    showHint(help::HelpView::SHIELD_BOX);
}

void ShieldBox::afterPause() {
    Future::delay(PAUSE_SEC)->then(inThisFall([this] { shieldStep(); }));
}

void ShieldBox::shieldStep() {
    // With the flag false the fade runs 1 to 0 and the flag turns true; the next runs 0 to 1 and
    // turns it back.
    _fadeEffect->fromAlpha = _fadeDownState ? 0 : 1;
    _fadeEffect->toAlpha = _fadeDownState ? 1 : 0;
    _fadeDownState = !_fadeDownState;
    // Set again for each fade, because the wrapped callback belongs to the fall in which it was
    // made.
    _fadeEffect->setCompleteCallback(inThisFall([this] { afterPause(); }));
    _fadeEffect->play();
}

void ShieldBox::touchHandler(platform::display::Touch& touch) {
    // An alpha of exactly 0.3 counts as open. Box acts only on a touch that begins, so a finger
    // already down when the shield fades must be lifted and put down again.
    if (_shield->alpha() <= OPEN_ALPHA)
        Box::touchHandler(touch);
    else
        sounds::GameItemSoundManager::getInstance()->playEnergyShield();
}

void ShieldBox::pick() {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) generator->pickShieldBox(*this);
    release();
}

void ShieldBox::onRelease() {
    _fadeEffect->stop();
    // Jumping to the end value keeps the alpha in step with _fadeDownState: after a fade out is
    // cut short the shield is at 0 and the next fade runs 0 to 1.
    _shield->setAlpha(std::isnan(_fadeEffect->toAlpha) ? 0 : _fadeEffect->toAlpha);
    Box::onRelease();
}

}  // namespace corvath::games::brambletap::views::game::boxes
