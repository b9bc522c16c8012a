#pragma once
// One playing of a sound. volume (0 to 1, clamped) applies at once; stop()
// silences it without an event; "soundComplete" is dispatched (classic
// dispatcher) when the sound ends by itself, as a later task of the loop.
// position() is the play position in ms. Dropping the object does not stop
// the sound. Once ended or stopped, the channel's calls do nothing, even when
// the mixer has reused its channel for another sound.
#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/AudioBackend.h"

namespace platform::runtime {

class SoundChannel : public events::ClassicEventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // Made by Sound::play, which then gives it its handle.
    SoundChannel(AudioBackend& backend, const SoundPlayOptions& options, double lengthMs);
    ~SoundChannel() override;

    double volume() const { return volume_; }
    void setVolume(double volume);
    void stop();
    bool isPlaying() const { return playing_; }
    double position() const;
    const ChannelHandle& handle() const { return handle_; }

    // The backend's completion (internal).
    void finished();

private:
    friend class Sound;
    AudioBackend* backend_;  // non-owning; used only while backendAlive_ holds
    std::weak_ptr<const void> backendAlive_;
    ChannelHandle handle_;
    double volume_;
    double startMs_;
    double lengthMs_;
    std::int64_t startedMicros_;
    double stoppedAtMs_ = 0;
    bool playing_ = true;
};

}  // namespace platform::runtime
