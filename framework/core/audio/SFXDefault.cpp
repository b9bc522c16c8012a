/*
 * Plays one decoded sound on one channel at a time. load() fills _sound, play() stores the loop
 * count and volume and starts a channel from it, and update() recomputes the volume for the
 * channel still held. The mixer's sfxVolume takes part in that volume.
 */
#include "framework/core/audio/SFXDefault.h"

#include <algorithm>

#include "framework/core/audio/AudioMixer.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundChannel.h"

namespace emberlith::core::audio {

using platform::runtime::Sound;

std::shared_ptr<SFXDefault> SFXDefault::create() {
    return make<SFXDefault>();
}

void SFXDefault::addToMixer() {
    // shared_from_this() needs an owning shared_ptr, so registration runs from make() and not from
    // the constructor.
    AudioMixer::current().addSFX(shared_from_this());
}

double SFXDefault::getActualVolume() const {
    return audibleVolume(AudioMixer::current().sfxVolume(), _volume);
}

void SFXDefault::load(const std::string& sourceId, const AudioSource& source) {
    stop();
    const auto* bytes = std::get_if<std::shared_ptr<const std::vector<uint8_t>>>(&source);
    if (bytes && *bytes) {
        Sound::Decoded decoded = Sound::fromBytes(**bytes, sourceId);
        if (!decoded.sound) utils::Log::error("Decoding audio error: {0}", decoded.error);
        _sound = std::move(decoded.sound);
    } else if (const auto* sound = std::get_if<std::shared_ptr<Sound>>(&source); sound && *sound) {
        _sound = *sound;
    }
}

void SFXDefault::setVolume(double volume) {
    _volume = volume;
    update();
}

void SFXDefault::play(int32_t loop, double volume) {
    _loop = loop;
    _volume = volume;
    // Stopping comes before the volume test, so play(0, 0) still silences the earlier channel.
    stop();
    if (volume > 0) startChannel();
}

void SFXDefault::startChannel() {
    if (!_sound) return;
    // A negative loop count is raised to 0.
    _channel = _sound->play({.startMs = 0, .loops = std::max(0, _loop), .volume = getActualVolume()});
}

void SFXDefault::update() {
    if (_channel) _channel->setVolume(getActualVolume());
}

void SFXDefault::stop() {
    // The member is emptied before the channel is stopped, so a second stop() does nothing.
    if (auto channel = std::move(_channel)) channel->stop();
}

void SFXDefault::unload() {
    stop();
    _sound.reset();
}

void SFXDefault::dispose() {
    unload();
    AudioMixer::current().removeSFX(this);
}

}  // namespace emberlith::core::audio
