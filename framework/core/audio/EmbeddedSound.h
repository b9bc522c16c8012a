#pragma once
// EmbeddedSound: the base of the sound classes compiled into the build. Such
// a class is a key of its own (regEmbededSFX, regEmbededMusic): it declares
// its QUALIFIED_NAME, is default-constructible, and hands its data to this
// base, either the bytes of a compressed sound file or a decoded sound.
//   class MenuMusic : public EmbeddedSound {
//   public:
//       static constexpr std::string_view QUALIFIED_NAME = "com.example.sounds::MenuMusic";
//       MenuMusic() : EmbeddedSound(kMenuMusicBytes) {}   // a static byte array
//   };
// The loader makes one object of the class for each load and keeps only its data.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "framework/core/audio/IAudio.h"
#include "framework/core/utils/ClassInfo.h"

namespace emberlith::core::audio {

class EmbeddedSound {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.emberlith.core.audio::EmbeddedSound";

    // Declares EmbeddedSound as the base of every subclass's class value, so
    // the loader can read the data of any of them.
    template <class C>
    static void describeClass(utils::ClassBuilder<C>& c) {
        if constexpr (!std::is_same_v<C, EmbeddedSound>) c.template base<EmbeddedSound>();
    }

    // Copies the bytes.
    explicit EmbeddedSound(std::span<const std::uint8_t> bytes);
    explicit EmbeddedSound(std::shared_ptr<platform::runtime::Sound> sound);
    virtual ~EmbeddedSound();

    const AudioSource& data() const { return data_; }

private:
    AudioSource data_;
};

}  // namespace emberlith::core::audio
