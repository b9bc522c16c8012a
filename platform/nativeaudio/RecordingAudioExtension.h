#pragma once
// A test double of the native audio extension: it records every call with its
// arguments, in order, as text ("init(10)", "loadSound(\"/data/sounds/click\")",
// "playSound(1, 0.5, 1, 0, 1)"), and answers from a script. Calls checked by
// AudioExtensionCalls that do not fit are recorded too, and answered with
// none. Without a scripted answer: "loadSound" gives 1, 2, 3 ...,
// "playSound" 1, 2, 3 ..., "unloadSound" true, "isMusicPlaying" false, the
// rest none.
//   auto ext = RecordingAudioExtension::install();   // until the guard goes
//   ext->script("playSound", 7);
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/nativeaudio/ExtensionContext.h"

namespace platform::nativeaudio {

class RecordingAudioExtension : public Extension {
public:
    // Registers one shared recorder for the audio extension's pair while the
    // returned guard lives; every context created meanwhile talks to it.
    class Installed {
    public:
        explicit Installed(std::shared_ptr<RecordingAudioExtension> recorder);
        ~Installed();
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
        RecordingAudioExtension* operator->() const { return recorder_.get(); }
        RecordingAudioExtension& operator*() const { return *recorder_; }

    private:
        std::shared_ptr<RecordingAudioExtension> recorder_;
        ExtensionContext::Factory previous_;
    };
    static Installed install();

    ExtValue call(const std::string& name, const ExtArgs& args) override;

    // The next answer to a call of that name (answers queue up in order).
    void script(const std::string& name, ExtValue result);
    const std::vector<std::string>& calls() const { return calls_; }
    // The recorded calls of one name.
    std::vector<std::string> callsOf(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
    std::map<std::string, std::deque<ExtValue>> scripted_;
    std::int32_t nextSoundId_ = 1;
    std::int32_t nextStreamId_ = 1;
};

}  // namespace platform::nativeaudio
