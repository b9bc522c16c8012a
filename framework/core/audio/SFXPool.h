#pragma once
// SFXPool: one sound effect played through several players in turn, so it
// can overlap itself up to `count` times. The players are SFXAndroid on
// "android" (the root's systemType) and SFXDefault elsewhere; each registers
// itself with the mixer as a sound effect, the pool does not. A count below 1
// is taken as 1 and logged. `packagedPath` is the packaged file of the sound,
// which native players fall back to when they cannot copy it into storage.
//   auto pool = std::make_shared<SFXPool>(2);
//   pool->load("laser", bytes);
//   pool->play(); pool->play(); pool->play();   // players 0, 1, then 0 again (restarted)
//
// play() sets the pool's volume and plays the next player; setting `volume`
// sets it on every player; load, update, stop, unload and dispose go to every
// player.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/audio/IAudio.h"

namespace emberlith::core::audio {

class SFXPool : public IAudio {
public:
    explicit SFXPool(int32_t count = 3, const std::string& packagedPath = "");

    void load(const std::string& sourceId, const AudioSource& source) override;
    void unload() override;
    void update() override;
    double volume() const override { return _volume; }
    void setVolume(double volume) override;
    void play(int32_t loop = 0, double volume = 1) override;
    void stop() override;
    void dispose() override;

    const std::vector<std::shared_ptr<IAudio>>& players() const { return _sounds; }

private:
    uint32_t _index = 0;
    double _volume = 1;
    std::vector<std::shared_ptr<IAudio>> _sounds;
};

}  // namespace emberlith::core::audio
