/*
 * Keeps one delayed call on the game juggler, which moves the box and then books its successor.
 * start books the first, freeze takes the pending one off, unfreeze puts the same object back, and
 * onRelease drops it for good.
 */
#include "game/views/game/boxes/EnergyBox.h"

#include <utility>

#include "framework/gaming/effects/IAnimation.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "platform/display/DelayedCall.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::game::boxes {

namespace {

// Each half of the spawn band, in "acpx".
constexpr double BAND_LEFT_ACPX = 150;
constexpr double HALF_BAND_ACPX = 234;

}  // namespace

EnergyBox::EnergyBox(GameView* game) : Box(game) {
    addClip(gameItemTextures().boxEnergy());
}

void EnergyBox::start() {
    Box::start();
    scheduleJump();
    showHint(help::HelpView::ENERGY_BOX);
}

void EnergyBox::scheduleJump() {
    _delayCall = game().juggler->delayCall(inThisFall([this] { jump(); }), JUMP_SEC);
}

void EnergyBox::jump() {
    // Comes before the move because burst reads the current x and y.
    burst(&factories::ParticleFactory::playPickEnergy);
    // Left of the middle side is 1, so a random value of 0.5 gives 150 + 1.5 * 234 = 501;
    // otherwise side is 0 and the same value gives 267.
    const double side = x() < game().width() / 2 ? 1 : 0;
    setActualPosition(layerX(BAND_LEFT_ACPX + (platform::runtime::random() + side) * HALF_BAND_ACPX),
                      gaming::effects::NaN);
    scheduleJump();
}

void EnergyBox::freeze() {
    Box::freeze();
    if (_delayCall) game().juggler->remove(_delayCall.get());
}

void EnergyBox::unfreeze() {
    Box::unfreeze();
    if (_delayCall && isActive()) game().juggler->add(_delayCall);
}

void EnergyBox::onRelease() {
    // Emptying the member as well means a later unfreeze finds no call to put back.
    if (auto pending = std::exchange(_delayCall, nullptr)) game().juggler->remove(pending.get());
    Box::onRelease();
}

void EnergyBox::pick() {
    if (!isActive()) return;
    // The box leaves before the generator is called, the reverse of the order in openWith.
    GameItem::pick();
    if (auto generator = game().levelFactory) generator->pickEnergyBox(*this);
    burst(&factories::ParticleFactory::playPickEnergy);
    sounds::GameItemSoundManager::getInstance()->playEnergy();
}

}  // namespace corvath::games::brambletap::views::game::boxes
