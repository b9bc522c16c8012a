#pragma once
// The audio back end without a device, for tests and headless runs (and as
// the honest fallback when no audio device opens). It records each call as a
// line ("play click.mp3 on 0 from 0 loops 2 volume 0.5", "volume 0 0.25",
// "stop 0", "master 0.5"), hands out its 32 channels lowest first, reusing a
// channel number once its sound has ended, and finishes a channel on the
// loop's clock at its start + (length - startMs) x (loops + 1). Needs a loop
// (runtime::Loop::current()) for the finishing.
#include <string>
#include <vector>

#include "platform/runtime/AudioBackend.h"
#include "platform/runtime/Timeout.h"

namespace platform::runtime {

class RecordingAudio : public AudioBackend {
public:
    explicit RecordingAudio(int channels = kChannels);

    std::optional<ChannelHandle> play(const Sound& sound, const SoundPlayOptions& options,
                                      std::function<void()> onComplete) override;
    void setVolume(const ChannelHandle& channel, double volume) override;
    void stop(const ChannelHandle& channel) override;
    bool isPlaying(const ChannelHandle& channel) const override;
    void setMasterVolume(double volume) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    int activeChannels() const;
    // The volume a channel number plays at now (0 when idle).
    double channelVolume(int channel) const;

private:
    struct Slot {
        std::uint64_t generation = 0;
        bool busy = false;
        double volume = 0;
        Timeout finish;
    };
    bool valid(const ChannelHandle& h) const;

    std::vector<Slot> slots_;
    std::vector<std::string> calls_;
};

}  // namespace platform::runtime
