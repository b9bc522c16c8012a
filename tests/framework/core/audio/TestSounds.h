#pragma once
// Sound catalogues and embedded sounds for the audio tests, with the packaged
// files they name.
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/audio/EmbeddedSound.h"
#include "support/AudioHarness.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

class Tone : public EmbeddedSound {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::Tone";
    Tone() : EmbeddedSound(support::soundfix::wav(100)) {}
};

class NotASound {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::NotASound";
};

// click, laser (a pool of 2), menuMusic and the embedded Tone effect.
class GameSounds : public AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::GameSounds";
    inline static int registrations = 0;

    // The packaged files of the catalogue.
    static void writeFiles(AudioHarness& h) {
        h.writeAsset("sounds/click.wav", support::soundfix::wav(100));
        h.writeAsset("sounds/laser.wav", support::soundfix::wav(500));
        h.writeAsset("sounds/menu.ogg", support::soundfix::fixture("tone-100ms.ogg"));
    }

protected:
    void regAudio() override {
        AudioBundle::regAudio();
        ++registrations;
        regSFX("click", "/sounds/click.wav");
        regSFX("laser", "/sounds/laser.wav", 2);
        regMusic("menuMusic", "/sounds/menu.ogg");
        regEmbededSFX(utils::classOf<Tone>());
        regSFX("click", "/sounds/laser.wav");  // taken: ignored
    }
};

}  // namespace emberlith::core::audio
