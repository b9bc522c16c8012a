/*
 * Answers the audio calls with real playback. call checks the arguments, then picks a branch by
 * name; sounds are loaded once and may play on several streams, while a music entry pairs one
 * sound with at most one channel. Sound and stream ids come from counters that only go up, and
 * media ids are chosen by the caller. Both kinds of load go through loadFromStorage, which
 * confines paths to the storage root.
 */
#include "platform/nativeaudio/SdlAudioExtension.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/nativeaudio/AudioExtensionCalls.h"
#include "platform/runtime/AppStorage.h"
#include "platform/runtime/Trace.h"

namespace platform::nativeaudio {

namespace fs = std::filesystem;

namespace {
double number(const ExtValue& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    return asInt(v);
}

// Takes the pointer by reference so that the caller's slot ends up null, the state that
// setMusicVolume and isMusicPlaying test for.
void stopChannel(std::shared_ptr<runtime::SoundChannel>& channel) {
    if (channel) channel->stop();
    channel.reset();
}
}  // namespace

std::shared_ptr<runtime::Sound> SdlAudioExtension::loadFromStorage(const std::string& path) const {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(runtime::AppStorage::root(), ec);
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    // Compares whole path components, not characters. With root /data/app, the file
    // /data/app/s/a.ogg runs through the root and leaves "s", so it passes; /data/app2/a.ogg
    // differs at the second name, and the root itself leaves nothing and is refused. Canonical
    // forms matter here, since they resolve ".." before the comparison.
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (ec || path.empty() || r != root.end() || f == file.end()) {
        runtime::trace("[nativeaudio] refused path outside application storage: " + path);
        return nullptr;
    }
    // The size is tested before reading, so an oversized file is never pulled into memory.
    if (fs::file_size(file, ec) > runtime::Files::kMaxFileBytes || ec) {
        runtime::trace("[nativeaudio] cannot read " + path);
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    runtime::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        runtime::trace("[nativeaudio] cannot read " + path);
        return nullptr;
    }
    return runtime::Sound::fromBytes(bytes, path).sound;
}

std::int32_t SdlAudioExtension::playSound(std::int32_t soundId, double volume) {
    auto sound = sounds_.find(soundId);
    if (sound == sounds_.end()) return 0;
    // Forget streams that ended, then make room by stopping the oldest.
    std::erase_if(streams_, [](const auto& s) { return !s.second->isPlaying(); });
    // Ids rise with each play, so the map's first entry is the oldest stream. With a limit of 2
    // and streams 4 and 5 playing, 4 is stopped before the new one starts. It loops because "init"
    // may have lowered the limit while more streams were playing.
    while (!streams_.empty() && int(streams_.size()) >= std::max(1, maxStreams_)) {
        streams_.begin()->second->stop();
        streams_.erase(streams_.begin());
    }
    auto channel = sound->second->play({.volume = volume});
    if (!channel) return 0;
    std::int32_t id = nextStreamId_++;
    streams_[id] = std::move(channel);
    return id;
}

ExtValue SdlAudioExtension::call(const std::string& name, const ExtArgs& args) {
    // Everything below relies on this: the indexing of args and std::get need the count and types
    // it has confirmed.
    if (!AudioExtensionCalls::check(name, args)) return {};
    auto arg = [&](size_t i) { return asInt(args[i]); };
    if (name == "init") {
        maxStreams_ = std::max(1, arg(0));
    } else if (name == "loadSound") {
        auto sound = loadFromStorage(std::get<std::string>(args[0]));
        if (!sound) return std::int32_t{0};
        std::int32_t id = nextSoundId_++;
        sounds_[id] = std::move(sound);
        return id;
    } else if (name == "unloadSound") {
        return sounds_.erase(arg(0)) > 0;
    } else if (name == "playSound") {
        return playSound(arg(0), number(args[1]));
    } else if (name == "stopSound" || name == "pauseSound") {
        if (auto it = streams_.find(arg(0)); it != streams_.end()) {
            it->second->stop();
            streams_.erase(it);
        }
    } else if (name == "setSoundVolume") {
        if (auto it = streams_.find(arg(0)); it != streams_.end()) it->second->setVolume(number(args[1]));
    } else if (name == "loadMusic") {
        // operator[] creates the entry or reuses the one under this id, whose music is stopped
        // first. A failed load leaves a null sound, which "playMusic" skips.
        Music& m = music_[arg(0)];
        stopChannel(m.channel);
        m.sound = loadFromStorage(std::get<std::string>(args[1]));
    } else if (name == "unloadMusic") {
        if (auto it = music_.find(arg(0)); it != music_.end()) {
            stopChannel(it->second.channel);
            music_.erase(it);
        }
    } else if (name == "playMusic") {
        if (auto it = music_.find(arg(0)); it != music_.end() && it->second.sound) {
            // The old channel is stopped before it is replaced, so an id never has two channels
            // playing at once.
            stopChannel(it->second.channel);
            it->second.channel = it->second.sound->play(
                {.loops = asBool(args[2]) ? 2147483647 : 0, .volume = number(args[1])});
        }
    } else if (name == "stopMusic") {
        // Only the channel goes; the sound stays loaded and can be played again.
        if (auto it = music_.find(arg(0)); it != music_.end()) stopChannel(it->second.channel);
    } else if (name == "setMusicVolume") {
        if (auto it = music_.find(arg(0)); it != music_.end() && it->second.channel)
            it->second.channel->setVolume(number(args[1]));
    } else if (name == "isMusicPlaying") {
        auto it = music_.find(arg(0));
        return it != music_.end() && it->second.channel && it->second.channel->isPlaying();
    }
    return {};
}

}  // namespace platform::nativeaudio
