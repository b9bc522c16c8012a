#pragma once
// AudioInterface: the wrapper of the native audio extension
// ("com.corvath.AudioInterface", context type "audioInterface"). Each method
// makes exactly one extension call with its arguments in the same order; a
// result of another type than expected counts as 0 or false.
//
// The extension context is one for the process: the first construction
// creates it and calls "init" with maxStreams; later constructions share it
// and call nothing. When no extension answers the pair, the construction logs
// an error, every call does nothing and returns 0 or false, and the next
// construction tries again.
//   AudioInterface audio;                          // "init"(10) the first time
//   int32_t sound = audio.loadSound(path);         // > 0 when loaded
//   int32_t stream = audio.playSound(sound, 0.5);  // > 0 while it plays
#include <cstdint>
#include <memory>
#include <string>

namespace platform::nativeaudio {
class ExtensionContext;
}

namespace corvath::audio {

class AudioInterface {
public:
    static constexpr int32_t DEFAULT_MAX_STREAMS = 10;

    explicit AudioInterface(int32_t maxStreams = DEFAULT_MAX_STREAMS);

    int32_t loadSound(const std::string& path);
    bool unloadSound(int32_t soundID);
    int32_t playSound(int32_t soundID, double volumeFactor = 1, int32_t priority = 1, int32_t loop = 0,
                      double rate = 1);
    void stopSound(int32_t streamID);
    void pauseSound(int32_t streamID);
    void setSoundVolume(int32_t streamID, double volumeFactor = 1);

    void loadMusic(int32_t mediaID, const std::string& path);
    void unloadMusic(int32_t mediaID);
    void playMusic(int32_t mediaID, double volumeFactor = 1, bool loop = false);
    void stopMusic(int32_t mediaID);
    void setMusicVolume(int32_t mediaID, double volumeFactor = 1);
    bool isMusicPlaying(int32_t mediaID);

    // The shared extension context, or null before a construction made one.
    static const std::shared_ptr<platform::nativeaudio::ExtensionContext>& extContext();
    // Tests: forgets the context, so the next construction makes one and calls "init".
    static void resetForTests();
};

}  // namespace corvath::audio
