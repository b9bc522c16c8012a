#pragma once
// The native audio extension's calls (AudioExtensionCalls.h) answered on the
// desktop, so a build forced to "android" still plays: sounds and music are
// decoded whole (runtime::Sound) and played on the runtime's audio back end.
//   - paths must lie in application storage, else the load fails (0, logged);
//   - sound, stream and media ids count from 1; a failed load or play gives 0;
//   - "playSound" plays once (loop, priority and rate are not used); beyond
//     maxStreams ("init", default 10) playing streams the oldest is stopped;
//   - "pauseSound" stops the stream (the extension has no resume);
//   - "playMusic" with loop plays without end, else once;
//   - calls on unknown ids do nothing.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/nativeaudio/ExtensionContext.h"
#include "platform/runtime/Sound.h"

namespace platform::nativeaudio {

class SdlAudioExtension : public Extension {
public:
    ExtValue call(const std::string& name, const ExtArgs& args) override;

private:
    std::shared_ptr<runtime::Sound> loadFromStorage(const std::string& path) const;
    std::int32_t playSound(std::int32_t soundId, double volume);

    int maxStreams_ = 10;
    std::int32_t nextSoundId_ = 1;
    std::int32_t nextStreamId_ = 1;
    std::map<std::int32_t, std::shared_ptr<runtime::Sound>> sounds_;
    std::map<std::int32_t, std::shared_ptr<runtime::SoundChannel>> streams_;  // ordered oldest first
    struct Music {
        std::shared_ptr<runtime::Sound> sound;
        std::shared_ptr<runtime::SoundChannel> channel;
    };
    std::map<std::int32_t, Music> music_;
};

}  // namespace platform::nativeaudio
