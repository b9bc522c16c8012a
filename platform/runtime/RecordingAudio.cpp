/*
 * Plays sounds as bookkeeping only: play() takes an idle slot, records a line and, when a loop is
 * current, arms a timeout that frees the slot and calls onComplete. A handle pairs the slot number
 * with a generation counted up at each play, and valid() compares the two, so a handle from an
 * earlier sound has no effect on the one that now uses its slot.
 */
#include "platform/runtime/RecordingAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Loop.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Sound.h"

namespace platform::runtime {

RecordingAudio::RecordingAudio(int channels) : slots_(std::max(1, channels)) {}

bool RecordingAudio::valid(const ChannelHandle& h) const {
    return h.channel >= 0 && h.channel < int(slots_.size()) && slots_[h.channel].busy &&
           slots_[h.channel].generation == h.generation;
}

std::optional<ChannelHandle> RecordingAudio::play(const Sound& sound, const SoundPlayOptions& options,
                                                  std::function<void()> onComplete) {
    const double span = sound.lengthMs() - std::max(0.0, options.startMs);
    // Written as a negated test so that a NaN length is refused too, along with a start at or past
    // the end.
    if (!(span > 0)) return std::nullopt;
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.busy; });
    if (free == slots_.end()) return std::nullopt;
    const int ch = int(free - slots_.begin());
    Slot& slot = *free;
    slot.busy = true;
    slot.volume = std::clamp(options.volume, 0.0, 1.0);
    // If channel 0 is stopped and played again, its generation goes from 1 to 2 and the first
    // handle stops being valid.
    const ChannelHandle handle{ch, ++slot.generation};
    calls_.push_back("play " + sound.name() + " on " + std::to_string(ch) + " from " +
                     numberText(options.startMs) + " loops " + std::to_string(options.loops) + " volume " +
                     numberText(slot.volume));
    if (Loop::current()) {
        // A 1000 ms sound started at 200 with loops 2 ends after 800 x 3 = 2400 ms; negative loops
        // count as 0.
        const double totalMs = span * (double(std::max(0, options.loops)) + 1);
        slot.finish = Timeout(
            [this, handle, onComplete = std::move(onComplete)] {
                if (!valid(handle)) return;
                // Freed first, so isPlaying() is already false for this handle when onComplete
                // runs.
                slots_[handle.channel].busy = false;
                if (onComplete) onComplete();
            },
            totalMs);
    }
    return handle;
}

void RecordingAudio::setVolume(const ChannelHandle& channel, double volume) {
    if (!valid(channel)) return;
    slots_[channel.channel].volume = std::clamp(volume, 0.0, 1.0);
    calls_.push_back("volume " + std::to_string(channel.channel) + " " +
                     numberText(slots_[channel.channel].volume));
}

void RecordingAudio::stop(const ChannelHandle& channel) {
    if (!valid(channel)) return;
    Slot& slot = slots_[channel.channel];
    slot.busy = false;
    // Cancelling the timeout means onComplete is not called for a stopped sound.
    slot.finish.cancel();
    calls_.push_back("stop " + std::to_string(channel.channel));
}

bool RecordingAudio::isPlaying(const ChannelHandle& channel) const {
    return valid(channel);
}

void RecordingAudio::setMasterVolume(double volume) {
    AudioBackend::setMasterVolume(volume);
    calls_.push_back("master " + numberText(masterVolume()));
}

int RecordingAudio::activeChannels() const {
    return int(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; }));
}

double RecordingAudio::channelVolume(int channel) const {
    if (channel < 0 || channel >= int(slots_.size()) || !slots_[channel].busy) return 0;
    return slots_[channel].volume;
}

}  // namespace platform::runtime
