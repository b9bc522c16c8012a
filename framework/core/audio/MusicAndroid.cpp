/*
 * Plays music through the extension by media id, taking file storage, the volume fields and the
 * shared extension object from SFXAndroid. load() turns a path into an id, and the other calls do
 * nothing to the extension while that id is 0. Deactivation and activation stop and restart a
 * track, with _paused carrying the decision from one to the other.
 */
#include "framework/core/audio/MusicAndroid.h"

#include <algorithm>

#include "framework/audio/AudioInterface.h"
#include "framework/core/audio/AudioMixer.h"

namespace emberlith::core::audio {

std::shared_ptr<MusicAndroid> MusicAndroid::create(std::string packagedPath) {
    return make<MusicAndroid>(std::move(packagedPath));
}

MusicAndroid::MusicAndroid(Token token, std::string packagedPath)
    : SFXAndroid(token, std::move(packagedPath)),
      activation_([this] { onDeactivate(); }, [this] { onActivate(); }) {}

void MusicAndroid::addToMixer() {
    AudioMixer::current().addMusic(shared_from_this());
}

double MusicAndroid::getActualVolume() const {
    return audibleVolume(AudioMixer::current().musicVolume(), _volume);
}

void MusicAndroid::load(const std::string& sourceId, const AudioSource& source) {
    // Set before getSoundPath(), which names the stored file after it.
    _sourceId = sourceId;
    const auto* bytes = std::get_if<std::shared_ptr<const std::vector<uint8_t>>>(&source);
    if (!bytes || !*bytes) return;
    const std::string path = getSoundPath(**bytes);
    if (path.empty()) return;
    auto it = std::find(_musics.begin(), _musics.end(), path);
    if (it == _musics.end()) it = _musics.insert(_musics.end(), path);
    // The first path gets id 1 and the third id 3; unload() leaves the list alone, so later ids do
    // not shift.
    const auto mediaID = static_cast<int32_t>(it - _musics.begin() + 1);
    if (!loadedMedia_.contains(mediaID)) {
        audio().loadMusic(mediaID, path);
        loadedMedia_.insert(mediaID);
    }
    _soundID = mediaID;
}

void MusicAndroid::play(int32_t loop, double volume) {
    _loop = loop;
    _volume = volume;
    // Runs even at volume 0, so play(0, 0) silences a track already sounding.
    stop();
    if (volume > 0 && _soundID > 0) audio().playMusic(_soundID, getActualVolume(), loop > 0);
}

void MusicAndroid::update() {
    if (_soundID > 0) audio().setMusicVolume(_soundID, getActualVolume());
}

void MusicAndroid::stop() {
    if (_soundID > 0) audio().stopMusic(_soundID);
    _paused = false;
}

void MusicAndroid::unload() {
    stop();
    if (_soundID <= 0) return;
    audio().unloadMusic(_soundID);
    loadedMedia_.erase(_soundID);
    _soundID = 0;
}

void MusicAndroid::dispose() {
    unload();
    AudioMixer::current().removeMusic(this);
    activation_.reset();
}

void MusicAndroid::onDeactivate() {
    if (_soundID <= 0 || !audio().isMusicPlaying(_soundID)) return;
    stop();
    // Set after stop(), which clears the mark.
    _paused = true;
}

void MusicAndroid::onActivate() {
    if (!_paused) return;
    if (_volume > 0 && _soundID > 0) audio().playMusic(_soundID, getActualVolume(), _loop > 0);
    _paused = false;
}

}  // namespace emberlith::core::audio
