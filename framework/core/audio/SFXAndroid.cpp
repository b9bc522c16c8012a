/*
 * Plays sound effects through one extension object shared by the players. load() stores the bytes
 * as a file, has the extension load it and shares the resulting sound id through _cache, which
 * counts the players using it; unload() gives that share back. play() starts a stream, and repeats
 * come from a timer that restarts the sound each time its length has passed. update() and stop()
 * act on the current stream, where an id of 0 means none.
 */
#include "framework/core/audio/SFXAndroid.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "framework/audio/AudioInterface.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/audio/MusicAndroid.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/AppStorage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/Timer.h"

namespace emberlith::core::audio {

using corvath::audio::AudioInterface;
using platform::runtime::Sound;
using utils::Log;

std::shared_ptr<SFXAndroid> SFXAndroid::create(std::string packagedPath) {
    return make<SFXAndroid>(std::move(packagedPath));
}

SFXAndroid::SFXAndroid(Token, std::string packagedPath) : packagedPath_(std::move(packagedPath)) {
    audio();
}

SFXAndroid::~SFXAndroid() = default;

AudioInterface& SFXAndroid::audio() {
    if (!_audio) _audio = std::make_shared<AudioInterface>(AudioInterface::DEFAULT_MAX_STREAMS);
    return *_audio;
}

void SFXAndroid::resetForTests() {
    _audio.reset();
    _cache.clear();
    MusicAndroid::_musics.clear();
    MusicAndroid::loadedMedia_.clear();
    AudioInterface::resetForTests();
}

void SFXAndroid::addToMixer() {
    AudioMixer::current().addSFX(shared_from_this());
}

double SFXAndroid::getActualVolume() const {
    return audibleVolume(AudioMixer::current().sfxVolume(), _volume);
}

// The id com.example.sounds::MenuMusic becomes com.example.sounds_MenuMusic. Other characters
// outside letters, digits, dot, underscore and hyphen each become one underscore, so a slash
// cannot open a subfolder.
std::string SFXAndroid::storageName(const std::string& sourceId) {
    std::string name;
    for (size_t i = 0; i < sourceId.size(); ++i) {
        const char c = sourceId[i];
        if (c == ':' && i + 1 < sourceId.size() && sourceId[i + 1] == ':') ++i;  // "::" is one "_"
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        name += safe ? c : '_';
    }
    // An empty name or a dot name would mean a folder instead of a file, so ".." becomes "_..".
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    return name;
}

std::string SFXAndroid::getSoundPath(const std::vector<uint8_t>& bytes) {
    const std::string rel = "sounds/" + storageName(_sourceId);
    const std::string native = platform::runtime::AppStorage::nativePath(rel);
    std::error_code error;
    // file_size() reports failure through error instead of throwing, so a missing file simply goes
    // on to be written.
    if (!native.empty() && std::filesystem::file_size(native, error) == bytes.size() && !error) return native;
    // Missing, cut short by a crash or changed since: written anew.
    std::string failure =
        native.empty() ? "refused path: " + rel : platform::runtime::AppStorage::writeAll(rel, bytes);
    if (failure.empty()) return native;
    Log::error("Writing sound file error: {0}", failure);
    if (packagedPath_.empty()) return {};
    auto packaged = platform::runtime::Files::resolve(packagedPath_);
    if (!packaged) return {};
    Log::warn("Sound {0} is loaded from its packaged file {1}", _sourceId, packagedPath_);
    return packaged->string();
}

void SFXAndroid::load(const std::string& sourceId, const AudioSource& source) {
    // The old share is released while _sourceId still names its cache entry; afterwards the lookup
    // would be made under the new id.
    stop();
    releaseSound();
    _sourceId = sourceId;
    if (auto it = _cache.find(sourceId); it != _cache.end()) {
        // An id already loaded needs no decoding or writing, whatever source holds; this player
        // just joins the count.
        ++it->second.players;
        _soundID = it->second.soundID;
        _length = it->second.lengthMs;
        return;
    }
    const auto* bytes = std::get_if<std::shared_ptr<const std::vector<uint8_t>>>(&source);
    if (bytes && *bytes) {
        // Decoding supplies the length that play() needs for repeats, and bytes that do not decode
        // never reach the extension.
        Sound::Decoded decoded = Sound::fromBytes(**bytes, sourceId);
        if (!decoded.sound) return Log::error("Decoding audio error: {0}", decoded.error);
        _length = decoded.sound->lengthMs();
    } else if (const auto* sound = std::get_if<std::shared_ptr<Sound>>(&source); sound && *sound) {
        _length = (*sound)->lengthMs();
        return;  // a decoded sound has no file to hand to the extension
    } else {
        return;  // no data: nothing is written or loaded
    }
    const std::string path = getSoundPath(**bytes);
    if (path.empty()) return;
    const int32_t id = audio().loadSound(path);
    if (id <= 0) return Log::error("Native audio did not load sound {0} from {1}", sourceId, path);
    _cache[sourceId] = {id, 1, _length};
    _soundID = id;
}

void SFXAndroid::releaseSound() {
    if (_soundID <= 0) return;
    if (auto it = _cache.find(_sourceId); it != _cache.end() && it->second.soundID == _soundID) {
        // With two players the first release only lowers the count to 1; the second brings it to 0
        // and unloads the sound.
        if (--it->second.players == 0) {
            audio().unloadSound(_soundID);
            _cache.erase(it);
        }
    }
    _soundID = 0;
    _length = NAN;
}

void SFXAndroid::setVolume(double volume) {
    _volume = volume;
    update();
}

void SFXAndroid::play(int32_t loop, double volume) {
    _loop = loop;
    _volume = volume;
    stop();
    if (volume <= 0 || _soundID <= 0) return;
    _streamID = audio().playSound(_soundID, getActualVolume(), 1, 0, 1);
    // Without a usable length the sound plays once, as the timer would have no interval to wait.
    if (loop <= 0 || !std::isfinite(_length) || _length <= 0) return;
    if (!_loopTimer) {
        // Each tick is one more playing: a 2000 ms sound with loop 3 starts at 0, 2000, 4000 and
        // 6000 ms.
        _loopTimer = std::make_shared<platform::runtime::Timer>(_length, loop);
        // The timer is owned by this player, so its listener cannot outlive it.
        static_cast<void>(_loopTimer->addEventListener(platform::runtime::Timer::TIMER,
                                                       [this](platform::events::Event&) { onTimer(); }));
    } else {
        _loopTimer->reset();
        _loopTimer->setDelay(_length);
        _loopTimer->setRepeatCount(loop);
    }
    _loopTimer->start();
}

void SFXAndroid::onTimer() {
    if (_streamID > 0) audio().stopSound(_streamID);
    // The new stream's id replaces the old one, so later update() and stop() calls reach the sound
    // now playing.
    _streamID = audio().playSound(_soundID, getActualVolume(), 1, 0, 1);
}

void SFXAndroid::update() {
    if (_streamID > 0) audio().setSoundVolume(_streamID, getActualVolume());
}

void SFXAndroid::stop() {
    if (_streamID > 0) audio().stopSound(_streamID);
    _streamID = 0;
    // Without this the next tick would start the sound again after it was stopped.
    if (_loopTimer) _loopTimer->stop();
}

void SFXAndroid::unload() {
    stop();
    releaseSound();
}

void SFXAndroid::dispose() {
    unload();
    AudioMixer::current().removeSFX(this);
}

}  // namespace emberlith::core::audio
