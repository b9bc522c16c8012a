#pragma once
// The audio back end on the audio device, through SDL2_mixer (see
// AudioDevice.h). The volume is set on the channel before its first sample;
// a start position plays from an offset into the decoded samples, again on
// every repeat. SDL_mixer's audio thread only reports a finished channel: the
// report is posted to the loop, which then finishes the matching playing.
// SDL_mixer reports each playing of a channel exactly once and in order, so
// the hook counts the reports per channel and the n-th report always belongs
// to the n-th playing, even when the loop has already started the next one
// on a channel freed a moment before its report.
// The decoded samples stay alive while a channel plays them, whatever
// happens to the Sound object.
//
// Made with the loop that receives its reports, and destroyed before it.
// Only one is active at a time (SDL_mixer has one finished-channel hook).
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/runtime/AudioBackend.h"

struct Mix_Chunk;

namespace platform::runtime {

class Loop;

class SdlMixerAudio : public AudioBackend {
public:
    // An SdlMixerAudio when a real audio device opened, else a RecordingAudio
    // and a log line saying that sound is silent.
    static std::unique_ptr<AudioBackend> open(Loop& loop);

    // The mixer must be open (AudioDevice::open()).
    explicit SdlMixerAudio(Loop& loop);
    ~SdlMixerAudio() override;

    std::optional<ChannelHandle> play(const Sound& sound, const SoundPlayOptions& options,
                                      std::function<void()> onComplete) override;
    void setVolume(const ChannelHandle& channel, double volume) override;
    void stop(const ChannelHandle& channel) override;
    bool isPlaying(const ChannelHandle& channel) const override;
    void setMasterVolume(double volume) override;

    // The mixer's own volume of a channel number, 0 to 128 (for tests).
    static int mixerVolume(int channel);
    // SDL_mixer's finished-channel hook; public so tests can call it at the
    // moment the audio thread would.
    static void channelDone(int channel);

private:
    struct Playing {
        std::function<void()> onComplete;
        std::shared_ptr<Mix_Chunk> samples;  // the sound's decoded samples
        std::shared_ptr<Mix_Chunk> tail;     // the part from the start position, when there is one
    };
    struct Slot {
        std::uint64_t generation = 0;  // playings started on the channel; the newest is the one it plays
        // The playings not reported finished yet, by generation: the newest,
        // and for a moment an older one whose report is still on its way.
        std::map<std::uint64_t, std::unique_ptr<Playing>> playing;
    };
    void finished(int channel, std::uint64_t generation);
    // Not reported finished yet.
    bool known(const ChannelHandle& h) const;
    // Known and still the one its channel plays.
    bool current(const ChannelHandle& h) const;

    Loop& loop_;
    std::array<Slot, kChannels> slots_;
    std::array<std::uint64_t, kChannels> reported_{};  // reports per channel; the hook's, under its lock
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::runtime
