/*
 * Stands in for the audio extension by writing each call down as text and answering from queues or
 * simple counters. While an Installed guard lives, the registry's factory hands out the one shared
 * recorder; its destructor puts the former factory back. A call is recorded first, then checked,
 * and only a fitting call takes a scripted answer.
 */
#include "platform/nativeaudio/RecordingAudioExtension.h"

#include "platform/nativeaudio/AudioExtensionCalls.h"

namespace platform::nativeaudio {

RecordingAudioExtension::Installed::Installed(std::shared_ptr<RecordingAudioExtension> recorder)
    : recorder_(std::move(recorder)) {
    // The factory holds its own reference to the recorder and returns that same object each time,
    // so all contexts share one call list.
    previous_ = ExtensionContext::registerExtension(ExtensionContext::AUDIO_EXTENSION_ID,
                                                    ExtensionContext::AUDIO_CONTEXT_TYPE,
                                                    [r = recorder_] { return r; });
}

RecordingAudioExtension::Installed::~Installed() {
    // Nested guards must end in reverse order of creation, or an older factory is put back too
    // early.
    ExtensionContext::registerExtension(ExtensionContext::AUDIO_EXTENSION_ID,
                                        ExtensionContext::AUDIO_CONTEXT_TYPE, std::move(previous_));
}

RecordingAudioExtension::Installed RecordingAudioExtension::install() {
    return Installed(std::make_shared<RecordingAudioExtension>());
}

ExtValue RecordingAudioExtension::call(const std::string& name, const ExtArgs& args) {
    std::string line = name + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + describe(args[i]);
    calls_.push_back(line + ")");
    if (!AudioExtensionCalls::check(name, args)) return {};
    // Answers are used up in order. After script("playSound", 7) the first call gives 7 and the
    // next gives 1, since a scripted answer leaves the counters alone.
    if (auto it = scripted_.find(name); it != scripted_.end() && !it->second.empty()) {
        ExtValue v = std::move(it->second.front());
        it->second.pop_front();
        return v;
    }
    if (name == "loadSound") return nextSoundId_++;
    if (name == "playSound") return nextStreamId_++;
    if (name == "unloadSound") return true;
    if (name == "isMusicPlaying") return false;
    return {};
}

void RecordingAudioExtension::script(const std::string& name, ExtValue result) {
    scripted_[name].push_back(std::move(result));
}

std::vector<std::string> RecordingAudioExtension::callsOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.starts_with(name + "(")) out.push_back(c);
    return out;
}

}  // namespace platform::nativeaudio
