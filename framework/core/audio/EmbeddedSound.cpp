/*
 * Keeps a sound class's data as an AudioSource: copied bytes or a shared decoded sound; a null
 * decoded sound leaves it empty.
 */
#include "framework/core/audio/EmbeddedSound.h"

#include <vector>

namespace emberlith::core::audio {

EmbeddedSound::EmbeddedSound(std::span<const std::uint8_t> bytes)
    : data_(std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end())) {}

EmbeddedSound::EmbeddedSound(std::shared_ptr<platform::runtime::Sound> sound) {
    if (sound) data_ = std::move(sound);
}

EmbeddedSound::~EmbeddedSound() = default;

}  // namespace emberlith::core::audio
