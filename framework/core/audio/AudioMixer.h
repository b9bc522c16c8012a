#pragma once
// AudioMixer: the master volumes of music and sound effects. A player sounds
// at the smaller of its own volume and its kind's master; setting a master
// stores it and calls update() on every player of that kind. The root creates
// the one mixer when its start() completes; players register with it when
// they are created (held weakly: a player that is gone is skipped).
//
// Fades tween a master (or one player's volume) on the main juggler, through
// the setter, linearly; a new fade of the same volume replaces the earlier one.
//
// Activation: on "deactivate" of the root's main display object, running fades
// end at their targets at once, then both masters are remembered and set to 0
// directly, without updating the players (sounding channels keep their
// volume). On "activate" they are set back, again without updates. A second
// "deactivate" before an "activate" changes nothing, so the remembered
// volumes are never overwritten by zeros. The mixer registers before any
// player, so its handlers run before theirs.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/audio/ActivationListener.h"
#include "framework/core/audio/IAudio.h"

namespace platform::display {
class Juggler;
class Tween;
}  // namespace platform::display

namespace emberlith::core::audio {

class AudioMixer : public platform::display::PropertyHost, public std::enable_shared_from_this<AudioMixer> {
public:
    // Listens to the current root's main display object (when a root exists).
    AudioMixer();

    // The current root's mixer. Throws std::logic_error("No audio mixer:
    // Emberlith.start() has not completed.") before there is one: players are
    // made only after the root has started.
    static AudioMixer& current();

    double musicVolume() const { return _musicVolume; }
    void setMusicVolume(double volume);
    double sfxVolume() const { return _sfxVolume; }
    void setSfxVolume(double volume);

    void fadeMusic(double toVolume, double durationSec);
    void fadeSFX(double toVolume, double durationSec);
    void fadeAudio(const std::shared_ptr<IAudio>& audio, double toVolume, double durationSec);

    // emberlith_internal: player registration.
    void addMusic(const std::shared_ptr<IAudio>& audio);
    void removeMusic(const IAudio* audio);
    void addSFX(const std::shared_ptr<IAudio>& audio);
    void removeSFX(const IAudio* audio);

    // "musicVolume" and "sfxVolume" are tweenable.
    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

private:
    struct Fade {
        std::weak_ptr<platform::display::PropertyHost> target;
        std::string property;
        double toVolume;
        std::shared_ptr<platform::display::Tween> tween;
    };
    using Players = std::vector<std::weak_ptr<IAudio>>;

    void fade(const std::shared_ptr<platform::display::PropertyHost>& target, std::string property,
              double toVolume, double durationSec);
    void endFades();
    void onDeactivate();
    void onActivate();
    static void updateAll(Players& players);
    static void removeFrom(Players& players, const IAudio* audio);

    Players _musics;
    Players _sfxs;
    double _musicVolume = 1;
    double _sfxVolume = 1;
    double _lastMusicVolume = 1;
    double _lastSfxVolume = 1;
    bool deactivated_ = false;
    std::vector<Fade> fades_;
    ActivationListener activation_;
};

}  // namespace emberlith::core::audio
