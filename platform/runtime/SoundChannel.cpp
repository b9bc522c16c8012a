/*
 * Follows one playing sound by arithmetic on the loop's clock, without asking the mixer: the start
 * time is taken at construction and position() is derived from it. Calls go to the backend only
 * while the channel is playing and the backend's lifetime token has not expired. stop() and
 * finished() both end the playing state, and whichever comes first turns the other into a no-op.
 */
#include "platform/runtime/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Loop.h"

namespace platform::runtime {

namespace {
std::int64_t nowMicros() {
    Loop* loop = Loop::current();
    return loop ? loop->nowMicros() : 0;
}
}  // namespace

SoundChannel::SoundChannel(AudioBackend& backend, const SoundPlayOptions& options, double lengthMs)
    : backend_(&backend),
      backendAlive_(backend.lifetime()),
      volume_(std::clamp(options.volume, 0.0, 1.0)),
      startMs_(options.startMs),
      lengthMs_(lengthMs),
      startedMicros_(nowMicros()) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playing_ && !backendAlive_.expired()) backend_->setVolume(handle_, volume_);
}

void SoundChannel::stop() {
    if (!playing_) return;
    // Read while playing_ is still true; afterwards position() would only return the old
    // stoppedAtMs_.
    stoppedAtMs_ = position();
    playing_ = false;
    if (!backendAlive_.expired()) backend_->stop(handle_);
}

double SoundChannel::position() const {
    if (!playing_) return stoppedAtMs_;
    // Repeats wrap around within the span: with startMs 200 and lengthMs 1000 it is 800, so 1900
    // ms after the start gives 200 + 300 = 500.
    double span = lengthMs_ - startMs_;
    double elapsed = double(nowMicros() - startedMicros_) / 1000.0;
    return span > 0 ? startMs_ + std::fmod(elapsed, span) : startMs_;
}

void SoundChannel::finished() {
    if (!playing_) return;
    stoppedAtMs_ = lengthMs_;
    playing_ = false;
    dispatchEvent(events::Event(SOUND_COMPLETE));
}

}  // namespace platform::runtime
