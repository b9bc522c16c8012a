#pragma once
// IAudio: the contract of every sound player. A player's audible volume is the
// smaller of its own `volume` and the mixer's master volume of its kind (music
// or sound effects); `update()` re-applies it to what is sounding.
//   load(id, source)  hands the player its sound data under its registration id
//   unload()          drops the sound
//   play(loop, vol)   starts from the beginning; loop = number of repeats (0:
//                     once, 2147483647: without end); vol becomes the own volume
//   stop()            stops it
//   dispose()         unregisters the player from the mixer
// A player without sound data plays nothing and raises no error. "volume" is
// a tweenable number (the mixer's fadeAudio animates it).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/PropertyHost.h"

namespace platform::runtime {
class Sound;
}

namespace emberlith::core::audio {

// Sound data: none (a file that failed to load), the bytes of a compressed
// sound file, or a decoded sound.
using AudioSource = std::variant<std::monostate, std::shared_ptr<const std::vector<uint8_t>>,
                                 std::shared_ptr<platform::runtime::Sound>>;

// The volume a player sounds at: the smaller of its kind's master and its own
// volume, not their product; an own volume not yet set (NaN) leaves the master.
inline double audibleVolume(double master, double own) {
    return own < master ? own : master;
}

class IAudio : public platform::display::PropertyHost {
public:
    virtual void load(const std::string& sourceId, const AudioSource& source) = 0;
    virtual void unload() = 0;
    virtual void update() = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void play(int32_t loop = 0, double volume = 1) = 0;
    virtual void stop() = 0;
    virtual void dispose() = 0;

    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;
};

}  // namespace emberlith::core::audio
