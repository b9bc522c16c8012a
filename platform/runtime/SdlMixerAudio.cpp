/*
 * Plays sounds on SDL_mixer channels and brings the end of each playing back to the loop. play()
 * files a Playing under its channel's next generation and starts it. When the channel ends,
 * channelDone() counts the report under hookMutex and posts it, and finished() then runs on the
 * loop, drops the entry and calls onComplete. The code relies on each slot's generation and the
 * hook's report count staying in step, because that is how a report finds its playing.
 */
#include "platform/runtime/SdlMixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/runtime/AudioDevice.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/RecordingAudio.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {
std::mutex hookMutex;
SdlMixerAudio* hooked = nullptr;  // guarded by hookMutex

int mixVolume(double v) {
    // 0.5 gives 64 and 1.7 gives 128. The clamp also keeps negative values out, which Mix_Volume
    // would take as a query.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudio::open(Loop& loop) {
    if (AudioDevice::open() && AudioDevice::isReal()) return std::make_unique<SdlMixerAudio>(loop);
    trace("[platform] no audio device (" + AudioDevice::failure() + "); sounds are silent");
    return std::make_unique<RecordingAudio>();
}

SdlMixerAudio::SdlMixerAudio(Loop& loop) : loop_(loop) {
    AudioDevice::open();
    {
        // The lock ends before any mixer call: the hook takes hookMutex with the audio locked, so
        // the opposite order here could deadlock.
        std::lock_guard lock(hookMutex);
        hooked = this;
    }
    Mix_ChannelFinished(&SdlMixerAudio::channelDone);
}

SdlMixerAudio::~SdlMixerAudio() {
    {
        std::lock_guard lock(hookMutex);
        if (hooked == this) hooked = nullptr;
    }
    // The mixer must let go of the samples before slots_ frees them. With hooked cleared, the
    // reports of these halts are dropped.
    for (int ch = 0; ch < kChannels; ++ch)
        if (!slots_[ch].playing.empty()) Mix_HaltChannel(ch);
}

// SDL_mixer's audio thread (or Mix_HaltChannel's caller), with the audio locked.
void SdlMixerAudio::channelDone(int channel) {
    std::lock_guard lock(hookMutex);
    if (!hooked || channel < 0 || channel >= kChannels) return;
    SdlMixerAudio* self = hooked;
    // Counted here, not read from the loop's side, which may already have
    // started the channel's next playing.
    const std::uint64_t generation = ++self->reported_[channel];
    // The task holds a bare pointer; this expires with the object, so a report that runs after
    // destruction does nothing.
    std::weak_ptr<int> alive = self->alive_;
    self->loop_.post([self, alive, channel, generation] {
        if (alive.lock()) self->finished(channel, generation);
    });
}

void SdlMixerAudio::finished(int channel, std::uint64_t generation) {
    auto& playings = slots_[channel].playing;
    auto it = playings.find(generation);
    if (it == playings.end()) return;  // stopped
    // Taken out of the map before the callback, which may itself start or stop sounds.
    auto playing = std::move(it->second);
    playings.erase(it);
    if (playing->onComplete) playing->onComplete();
}

bool SdlMixerAudio::known(const ChannelHandle& h) const {
    return h.channel >= 0 && h.channel < kChannels && slots_[h.channel].playing.count(h.generation) > 0;
}

bool SdlMixerAudio::current(const ChannelHandle& h) const {
    // With playings 4 and 5 both unreported, 4 is known but not current, so setVolume() leaves the
    // channel alone.
    return known(h) && slots_[h.channel].generation == h.generation;
}

std::optional<ChannelHandle> SdlMixerAudio::play(const Sound& sound, const SoundPlayOptions& options,
                                                 std::function<void()> onComplete) {
    const std::shared_ptr<Mix_Chunk>& samples = sound.chunk();
    if (!samples) return std::nullopt;
    const auto& spec = AudioDevice::spec();
    const std::uint32_t frameBytes = std::uint32_t(spec.channels * spec.bytesPerSample);
    // Whole frames keep the channels aligned: 250 ms at 44100 Hz is 11025 frames, or 44100 bytes
    // in 16-bit stereo.
    const double startFrames = std::floor(std::max(0.0, options.startMs) * spec.frequency / 1000.0);
    // Refuses a start at or past the end, before a huge value could overflow the cast below.
    if (!(startFrames * frameBytes < samples->alen)) return std::nullopt;
    const std::uint32_t offset = std::uint32_t(startFrames) * frameBytes;

    const int ch = Mix_GroupAvailable(-1);
    if (ch < 0 || ch >= kChannels) return std::nullopt;
    Mix_Volume(ch, mixVolume(options.volume));  // before the first sample

    auto playing = std::make_unique<Playing>();
    playing->onComplete = std::move(onComplete);
    playing->samples = samples;
    Mix_Chunk* toPlay = samples.get();
    if (offset > 0) {
        // The tail points into the samples' buffer without copying, so the Playing holds both.
        playing->tail.reset(Mix_QuickLoad_RAW(samples->abuf + offset, samples->alen - offset), Mix_FreeChunk);
        if (!playing->tail) return std::nullopt;
        toPlay = playing->tail.get();
    }
    Slot& slot = slots_[ch];
    slot.playing[++slot.generation] = std::move(playing);
    // The count is of repeats, so 2 plays three times; a negative one would loop forever and
    // becomes 0.
    if (Mix_PlayChannel(ch, toPlay, std::max(0, options.loops)) < 0) {
        trace(std::string("[platform] cannot play ") + sound.name() + ": " + Mix_GetError());
        // If generation 7 fails, the next playing must be 7 again to match the seventh report.
        slot.playing.erase(slot.generation--);  // nothing started, so no report will come for it
        return std::nullopt;
    }
    return ChannelHandle{ch, slot.generation};
}

void SdlMixerAudio::setVolume(const ChannelHandle& channel, double volume) {
    if (current(channel)) Mix_Volume(channel.channel, mixVolume(volume));
}

void SdlMixerAudio::stop(const ChannelHandle& channel) {
    if (!known(channel)) return;
    // Forget the playing first, so the halt's report finds nothing to finish;
    // its samples live until the channel has let go of them. An older playing
    // has left the channel already: halting would end the newer one.
    auto& playings = slots_[channel.channel].playing;
    auto playing = std::move(playings[channel.generation]);
    playings.erase(channel.generation);
    if (slots_[channel.channel].generation == channel.generation) Mix_HaltChannel(channel.channel);
}

bool SdlMixerAudio::isPlaying(const ChannelHandle& channel) const {
    return known(channel);
}

void SdlMixerAudio::setMasterVolume(double volume) {
    AudioBackend::setMasterVolume(volume);
    Mix_MasterVolume(mixVolume(masterVolume()));
}

int SdlMixerAudio::mixerVolume(int channel) {
    return Mix_Volume(channel, -1);
}

}  // namespace platform::runtime
