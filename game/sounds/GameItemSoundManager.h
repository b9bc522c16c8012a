#pragma once
// GameItemSoundManager: the one object through which the falling items play
// their sounds. The play screen makes it with getInstance() when it is
// constructed; it takes its fourteen players from GameAudioBundle then and
// keeps them for the process. Every play operation plays its sound once at
// full volume, under the mixer's master volume for sound effects (so with
// effects muted it runs and nothing is heard); nothing is throttled, and a
// sound with one player restarts when played again. Constructing a second
// manager while the instance exists throws std::logic_error("Already
// instanciated.").
//   GameItemSoundManager::getInstance()->playCandy();
//   auto beam = GameItemSoundManager::getInstance()->playLaser();   // kept to mute and stop it
#include <memory>

#include "framework/core/audio/IAudio.h"

namespace corvath::games::brambletap::sounds {

class GameItemSoundManager {
public:
    using Player = std::shared_ptr<emberlith::core::audio::IAudio>;

    // The instance, made on the first call (which needs a started framework root).
    static const std::shared_ptr<GameItemSoundManager>& getInstance();

    GameItemSoundManager();
    GameItemSoundManager(const GameItemSoundManager&) = delete;
    GameItemSoundManager& operator=(const GameItemSoundManager&) = delete;

    void playPaperBox();
    void playWoodBox();
    void playMetalBox();
    void playEnergy();
    void playEnergyShield();
    void playTNT();
    void playFreeze();
    void playUnfreeze();
    void playCandy();
    void playToyPart();
    void playTimePlus();
    void playTimeMinus();
    void playSlowTime();
    // The laser sound's player, for the laser to mute, unmute and stop.
    Player playLaser();

    // Tests: forgets the instance, so the next getInstance() makes a new one.
    static void resetForTests();

protected:
    Player slowTimeEffect;
    Player timeMinusEffect;
    Player timePlusEffect;
    Player freezeEffect;
    Player energyEffect;
    Player tntEffect;
    Player paperBoxEffect;
    Player woodBoxEffect;
    Player metalBoxEffect;
    Player unfreezeEffect;
    Player candyEffect;
    Player toyPartEffect;
    Player energyShieldEffect;
    Player laserEffect;

private:
    static std::shared_ptr<GameItemSoundManager> instance;
};

}  // namespace corvath::games::brambletap::sounds
