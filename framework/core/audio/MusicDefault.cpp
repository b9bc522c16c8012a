/*
 * Adds activation handling to the SFXDefault player: a track sounding at deactivation is stopped
 * and marked, and activation restarts a marked one. Volume comes from the music master, so
 * registration and removal use the mixer's music list.
 */
#include "framework/core/audio/MusicDefault.h"

#include "framework/core/audio/AudioMixer.h"
#include "platform/runtime/SoundChannel.h"

namespace emberlith::core::audio {

std::shared_ptr<MusicDefault> MusicDefault::create() {
    return make<MusicDefault>();
}

MusicDefault::MusicDefault(Token token)
    : SFXDefault(token), activation_([this] { onDeactivate(); }, [this] { onActivate(); }) {}

void MusicDefault::addToMixer() {
    AudioMixer::current().addMusic(shared_from_this());
}

double MusicDefault::getActualVolume() const {
    return audibleVolume(AudioMixer::current().musicVolume(), _volume);
}

void MusicDefault::stop() {
    SFXDefault::stop();
    _paused = false;
}

void MusicDefault::onDeactivate() {
    // Only a track still sounding: one that ended by itself stays ended.
    if (!_channel || !_channel->isPlaying()) return;
    stop();
    // Marked after stop(), since stop() clears the mark.
    _paused = true;
}

void MusicDefault::onActivate() {
    if (!_paused) return;
    // At own volume 0 nothing restarts, and the mark is cleared all the same.
    if (_volume > 0) startChannel();
    _paused = false;
}

void MusicDefault::dispose() {
    unload();
    AudioMixer::current().removeMusic(this);
    activation_.reset();
}

}  // namespace emberlith::core::audio
