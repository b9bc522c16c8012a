#pragma once
// The process's SDL2_mixer device, opened on first use and kept open: 44.1 kHz
// stereo with 32 channels. Decoding needs it open, so when the audio driver
// cannot open a device it is opened on SDL's dummy driver instead (sound then
// goes nowhere and isReal() is false). At opening, a missing MP3 or OGG
// decoder is logged once.
#include <string>

namespace platform::runtime {

class AudioDevice {
public:
    struct Spec {
        int frequency = 44100;
        int channels = 2;
        int bytesPerSample = 2;
    };

    // Opens the device if needed; false (logged) when not even the dummy
    // driver opens.
    static bool open();
    static bool isOpen();
    // Whether sound reaches an audio device.
    static bool isReal();
    // Why the real device did not open (empty when it did).
    static const std::string& failure();
    static const Spec& spec();
};

}  // namespace platform::runtime
