/*
 * Holds the two master volumes and the players that follow them. Setting a master stores it, then
 * asks each live player of that kind to update itself. A fade reaches the same setters by property
 * name, through a tween on the main juggler, and stays in fades_ so that a newer fade or a
 * deactivation can take it off. Deactivation settles the fades first, then swaps both masters for
 * zero until activation.
 */
#include "framework/core/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/Emberlith.h"
#include "framework/core/utils/Log.h"
#include "platform/display/GpuList.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace emberlith::core::audio {

using platform::display::PropertyHost;
using platform::display::Tween;

AudioMixer::AudioMixer() : activation_([this] { onDeactivate(); }, [this] { onActivate(); }) {}

AudioMixer& AudioMixer::current() {
    Emberlith* root = Emberlith::current();
    if (!root || !root->audioMixer())
        throw std::logic_error("No audio mixer: Emberlith.start() has not completed.");
    return *root->audioMixer();
}

void AudioMixer::setMusicVolume(double volume) {
    _musicVolume = volume;
    updateAll(_musics);
}

void AudioMixer::setSfxVolume(double volume) {
    _sfxVolume = volume;
    updateAll(_sfxs);
}

// The name must be one that setNumber() handles, and shared_from_this() needs the mixer to be
// owned by a shared_ptr.
void AudioMixer::fadeMusic(double toVolume, double durationSec) {
    fade(shared_from_this(), "musicVolume", toVolume, durationSec);
}

void AudioMixer::fadeSFX(double toVolume, double durationSec) {
    fade(shared_from_this(), "sfxVolume", toVolume, durationSec);
}

void AudioMixer::fadeAudio(const std::shared_ptr<IAudio>& audio, double toVolume, double durationSec) {
    if (audio) fade(audio, "volume", toVolume, durationSec);
}

void AudioMixer::fade(const std::shared_ptr<PropertyHost>& target, std::string property, double toVolume,
                      double durationSec) {
    // A new fade of the same volume replaces the earlier one, which keeps the
    // value it reached; the new one starts from there.
    std::erase_if(fades_, [&](Fade& f) {
        if (f.tween->isComplete()) return true;
        if (f.target.lock() != target || f.property != property) return false;
        // Looping over a copy keeps the iteration valid if remove() changes the tween's own
        // juggler list.
        for (auto* juggler : std::vector(f.tween->jugglers())) juggler->remove(f.tween.get());
        return true;
    });
    auto tween = std::make_shared<Tween>(target, durationSec);
    tween->animate(property, toVolume);
    auto* gpu = platform::display::GpuList::current();
    if (!gpu) {
        utils::Log::warn("No main juggler to fade {0} on; set at once", property);
        return target->setNumber(property, toVolume);
    }
    fades_.push_back({target, std::move(property), toVolume, tween});
    gpu->juggler().add(tween);
}

void AudioMixer::endFades() {
    // Taken out first, since the setters called below run players' code and must not disturb the
    // list being walked.
    std::vector<Fade> running = std::move(fades_);
    fades_.clear();
    for (Fade& fade : running) {
        if (fade.tween->isComplete()) continue;
        for (auto* juggler : std::vector(fade.tween->jugglers())) juggler->remove(fade.tween.get());
        if (auto target = fade.target.lock()) target->setNumber(fade.property, fade.toVolume);
    }
}

void AudioMixer::onDeactivate() {
    if (deactivated_) return;
    deactivated_ = true;
    // Must come before the volumes are saved: a fade from 1 to 0.3 that has reached 0.6 is then
    // remembered as 0.3, not 0.6.
    endFades();
    _lastMusicVolume = _musicVolume;
    _lastSfxVolume = _sfxVolume;
    _musicVolume = 0;
    _sfxVolume = 0;
}

void AudioMixer::onActivate() {
    if (!deactivated_) return;
    deactivated_ = false;
    // Written to the fields, as the setters would update the players; a master set while
    // deactivated is replaced here.
    _musicVolume = _lastMusicVolume;
    _sfxVolume = _lastSfxVolume;
}

void AudioMixer::addMusic(const std::shared_ptr<IAudio>& audio) {
    if (audio) _musics.push_back(audio);
}

void AudioMixer::removeMusic(const IAudio* audio) {
    removeFrom(_musics, audio);
}

void AudioMixer::addSFX(const std::shared_ptr<IAudio>& audio) {
    if (audio) _sfxs.push_back(audio);
}

void AudioMixer::removeSFX(const IAudio* audio) {
    removeFrom(_sfxs, audio);
}

void AudioMixer::updateAll(Players& players) {
    std::erase_if(players, [](const std::weak_ptr<IAudio>& p) { return p.expired(); });
    // The copy lets an update add or remove players, and the locked pointer keeps each one alive
    // during its call.
    for (const auto& weak : Players(players))
        if (auto player = weak.lock()) player->update();
}

void AudioMixer::removeFrom(Players& players, const IAudio* audio) {
    // An expired entry locks to null, so a player must still be owned when it is removed; from its
    // destructor it would not be found.
    auto it = std::find_if(players.begin(), players.end(),
                           [audio](const std::weak_ptr<IAudio>& p) { return p.lock().get() == audio; });
    if (it != players.end()) players.erase(it);
}

bool AudioMixer::hasNumber(std::string_view name) const {
    return name == "musicVolume" || name == "sfxVolume" || PropertyHost::hasNumber(name);
}

double AudioMixer::getNumber(std::string_view name) const {
    if (name == "musicVolume") return _musicVolume;
    if (name == "sfxVolume") return _sfxVolume;
    return PropertyHost::getNumber(name);
}

void AudioMixer::setNumber(std::string_view name, double value) {
    if (name == "musicVolume") return setMusicVolume(value);
    if (name == "sfxVolume") return setSfxVolume(value);
    PropertyHost::setNumber(name, value);
}

}  // namespace emberlith::core::audio
