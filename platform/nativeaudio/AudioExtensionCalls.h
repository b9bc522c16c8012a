#pragma once
// The thirteen calls of the native audio extension and their argument types:
//   "init"(maxStreams int)                         -> none
//   "loadSound"(path string)                       -> sound id > 0, or 0 on failure
//   "unloadSound"(soundId int)                     -> bool
//   "playSound"(soundId int, volume number, priority int, loop int, rate number)
//                                                  -> stream id > 0, or 0 on failure
//   "stopSound"(streamId int), "pauseSound"(streamId int),
//   "setSoundVolume"(streamId int, volume number)  -> none
//   "loadMusic"(mediaId int, path string), "unloadMusic"(mediaId int),
//   "playMusic"(mediaId int, volume number, loop bool), "stopMusic"(mediaId int),
//   "setMusicVolume"(mediaId int, volume number)   -> none
//   "isMusicPlaying"(mediaId int)                  -> bool
// A number takes an int or a double; an int takes an integral double.
#include <string>

#include "platform/nativeaudio/ExtensionContext.h"

namespace platform::nativeaudio {

class AudioExtensionCalls {
public:
    // Whether the call is one of the thirteen with fitting arguments; logs
    // "[nativeaudio] ..." with the reason when not.
    static bool check(const std::string& name, const ExtArgs& args);
};

}  // namespace platform::nativeaudio
