#pragma once
// A decoded sound: the whole file decoded into samples at once (MP3, OGG or
// WAV, told apart by the content, never by the name). Embedded data goes
// through fromBytes(); a packaged file through load(), which reads it with
// Files and delivers the sound as a posted task. A file that does not decode
// gives no sound and an error text naming it, logged; nothing throws. A WAV
// whose chunks claim more bytes than the file holds is refused before it is
// decoded (the decoder would allocate the claimed size).
//
// play() starts the sound on a channel of the current AudioBackend and
// returns it, or null when the sound has nothing to play or no channel is
// free (32 channels). It sounds loops + 1 times, each repeat from startMs.
//   auto load = Sound::load("/sounds/click.mp3");
//   load.onComplete([this](std::shared_ptr<Sound> s) { click_ = s; });
//   auto channel = click_->play({.volume = 0.5});
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/runtime/AudioBackend.h"
#include "platform/runtime/LoadHandle.h"
#include "platform/runtime/SoundChannel.h"

namespace platform::runtime {

class Sound : public std::enable_shared_from_this<Sound> {
public:
    struct Decoded {
        std::shared_ptr<Sound> sound;  // null on failure
        std::string error;             // why, when it failed
    };
    // `name` is for logs and recordings ("bytes" when empty).
    static Decoded fromBytes(std::span<const std::uint8_t> bytes, std::string name = "");
    static LoadHandle<std::shared_ptr<Sound>> load(const std::string& path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return name_; }
    double lengthMs() const { return lengthMs_; }

    std::shared_ptr<SoundChannel> play(const SoundPlayOptions& options = {});

    // The decoded samples in the mixer's format, shared with the channels
    // that play them (internal to the audio back ends).
    const std::shared_ptr<Mix_Chunk>& chunk() const { return chunk_; }

private:
    Sound(std::shared_ptr<Mix_Chunk> chunk, std::string name);
    std::shared_ptr<Mix_Chunk> chunk_;
    std::string name_;
    double lengthMs_ = 0;
};

}  // namespace platform::runtime
