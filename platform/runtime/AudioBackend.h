#pragma once
// Where sounds play: SdlMixerAudio (the audio device, through SDL2_mixer) or
// RecordingAudio (no device: it records every call and finishes channels on
// the loop's clock). The runtime makes one through its back end and keeps it
// for its life; the newest one alive is current(), which Sound::play uses.
//
// A channel is named by a handle carrying the mixer's channel number and a
// generation: the number is reused once its sound ends, the generation never,
// so a stale handle (of a sound that ended or was stopped) changes nothing.
// onComplete runs on the loop thread as a posted or timed task when a sound
// ends by itself, never after stop().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform::runtime {

class Sound;

struct ChannelHandle {
    int channel = -1;
    std::uint64_t generation = 0;
    friend bool operator==(const ChannelHandle&, const ChannelHandle&) = default;
};

struct SoundPlayOptions {
    double startMs = 0;      // each repeat starts here
    std::int32_t loops = 0;  // repeats after the first; 2147483647 is endless in practice
    double volume = 1;       // 0 to 1, set before the first sample
};

class AudioBackend {
public:
    static constexpr int kChannels = 32;

    // The newest backend alive, or null.
    static AudioBackend* current();

    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Null when the sound has nothing to play from startMs or no channel is free.
    virtual std::optional<ChannelHandle> play(const Sound& sound, const SoundPlayOptions& options,
                                              std::function<void()> onComplete) = 0;
    virtual void setVolume(const ChannelHandle& channel, double volume) = 0;
    virtual void stop(const ChannelHandle& channel) = 0;
    // False for a stale handle.
    virtual bool isPlaying(const ChannelHandle& channel) const = 0;

    // Expires when the backend goes, for objects that may outlive it.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    double masterVolume() const { return masterVolume_; }
    // Scales every channel, clamped to [0, 1].
    virtual void setMasterVolume(double volume);

protected:
    AudioBackend();

private:
    double masterVolume_ = 1;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace platform::runtime
