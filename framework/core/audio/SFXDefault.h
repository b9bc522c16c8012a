#pragma once
// SFXDefault: a sound-effect player on the runtime's sound channels, used on
// every platform kind but "android". Made with create(), which registers it
// with the mixer as a sound effect (the mixer holds it weakly: keep it).
//   auto click = SFXDefault::create();
//   click->load("click", bytes);      // decoded now, kept decoded
//   click->play();                    // from the beginning, at min(sfxVolume, own)
//
// load() decodes the bytes of a compressed sound file (MP3, OGG or WAV, told
// apart by their content) or takes a decoded sound; no data keeps the sound it
// has. Bytes that do not decode log
//   [Emberlith] ERROR: "Decoding audio error: <reason>"
// and leave the player silent. Every play() first stops the player's earlier
// channel and overwrites its own volume (NaN until the first play or set);
// a play at volume 0, without a sound, or without a free channel sounds nothing.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/audio/IAudio.h"

namespace platform::runtime {
class SoundChannel;
}

namespace emberlith::core::audio {

class SFXDefault : public IAudio, public std::enable_shared_from_this<SFXDefault> {
protected:
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<SFXDefault> create();
    explicit SFXDefault(Token) {}

    void load(const std::string& sourceId, const AudioSource& source) override;
    void unload() override;
    void update() override;
    double volume() const override { return _volume; }
    void setVolume(double volume) override;
    void play(int32_t loop = 0, double volume = 1) override;
    void stop() override;
    void dispose() override;

    // The channel of the last play, or null.
    const std::shared_ptr<platform::runtime::SoundChannel>& channel() const { return _channel; }

protected:
    // Makes a player and registers it with the mixer.
    template <class P, class... A>
    static std::shared_ptr<P> make(A&&... args) {
        auto player = std::make_shared<P>(Token{}, std::forward<A>(args)...);
        static_cast<SFXDefault&>(*player).addToMixer();
        return player;
    }
    virtual void addToMixer();
    virtual double getActualVolume() const;
    // Starts the sound from its beginning on a new channel (none when it cannot).
    void startChannel();

    std::shared_ptr<platform::runtime::Sound> _sound;
    std::shared_ptr<platform::runtime::SoundChannel> _channel;
    double _volume = NAN;
    int32_t _loop = 0;
};

}  // namespace emberlith::core::audio
