/*
 * Gives the falling items one shared object to play their sounds through. The first getInstance()
 * builds it, and its constructor fetches the players from the shared GameAudioBundle; after that a
 * play call goes straight to its stored player without another lookup. Playing goes through one
 * helper that fixes the arguments, and the laser call also hands its player back.
 */
#include "game/sounds/GameItemSoundManager.h"

#include <stdexcept>

#include "game/sounds/GameAudioBundle.h"

namespace corvath::games::brambletap::sounds {

std::shared_ptr<GameItemSoundManager> GameItemSoundManager::instance;

namespace {
void once(const GameItemSoundManager::Player& player) {
    // No extra loops and full volume, where the music passes a huge loop count as the first
    // argument.
    player->play(0, 1);
}
}  // namespace

const std::shared_ptr<GameItemSoundManager>& GameItemSoundManager::getInstance() {
    if (!instance) instance = std::make_shared<GameItemSoundManager>();
    return instance;
}

GameItemSoundManager::GameItemSoundManager() {
    // make_shared runs this constructor before getInstance() assigns the instance, so the first
    // construction passes and a later one throws.
    if (instance) throw std::logic_error("Already instanciated.");
    auto bundle = emberlith::core::audio::AudioBundle::get<GameAudioBundle>();
    GameAudioBundle& sounds = *bundle;
    slowTimeEffect = sounds.slowTimeSound();
    timeMinusEffect = sounds.timeMinusSound();
    timePlusEffect = sounds.timePlusSound();
    freezeEffect = sounds.freezeSound();
    energyEffect = sounds.energySound();
    tntEffect = sounds.tntSound();
    paperBoxEffect = sounds.paperBoxSound();
    woodBoxEffect = sounds.woodBoxSound();
    metalBoxEffect = sounds.metalBoxSound();
    unfreezeEffect = sounds.unfreezeSound();
    candyEffect = sounds.candySound();
    toyPartEffect = sounds.toyPartSound();
    energyShieldEffect = sounds.energyShieldSound();
    laserEffect = sounds.laserSound();
}

void GameItemSoundManager::resetForTests() {
    // Drops the static reference; a holder of the old pointer keeps that manager alive, and the
    // constructor's check passes again.
    instance.reset();
}

void GameItemSoundManager::playPaperBox() {
    once(paperBoxEffect);
}
void GameItemSoundManager::playWoodBox() {
    once(woodBoxEffect);
}
void GameItemSoundManager::playMetalBox() {
    once(metalBoxEffect);
}
void GameItemSoundManager::playEnergy() {
    once(energyEffect);
}
void GameItemSoundManager::playEnergyShield() {
    once(energyShieldEffect);
}
void GameItemSoundManager::playTNT() {
    once(tntEffect);
}
void GameItemSoundManager::playFreeze() {
    once(freezeEffect);
}
void GameItemSoundManager::playUnfreeze() {
    once(unfreezeEffect);
}
void GameItemSoundManager::playCandy() {
    once(candyEffect);
}
void GameItemSoundManager::playToyPart() {
    once(toyPartEffect);
}
void GameItemSoundManager::playTimePlus() {
    once(timePlusEffect);
}
void GameItemSoundManager::playTimeMinus() {
    once(timeMinusEffect);
}
void GameItemSoundManager::playSlowTime() {
    once(slowTimeEffect);
}

GameItemSoundManager::Player GameItemSoundManager::playLaser() {
    once(laserEffect);
    // This is the stored player, not a copy, so stopping it acts on the same object the next
    // playLaser() uses.
    return laserEffect;
}

}  // namespace corvath::games::brambletap::sounds
