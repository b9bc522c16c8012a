/*
 * Opens the mixer at most once per process and keeps the outcome in one shared state. open() tries
 * the normal driver, then the dummy one, and the accessors just report what that attempt left.
 * Before open() they give false, an empty failure text and the default spec.
 */
#include "platform/runtime/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/runtime/AudioBackend.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {
struct State {
    bool tried = false;
    bool open = false;
    bool real = false;
    std::string failure;
    AudioDevice::Spec spec;
};
State& state() {
    static State s;
    return s;
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the successful init, so that a retry starts the audio subsystem afresh and
        // chooses its driver again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

bool AudioDevice::open() {
    State& s = state();
    // A failure is final as well: later calls return false without retrying or logging.
    if (s.tried) return s.open;
    s.tried = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (openMixer()) {
        s.open = s.real = true;
    } else {
        // Saved now because the second attempt can overwrite SDL's error text.
        s.failure = SDL_GetError();
        // Decoding still needs an open mixer: use the driver that plays nowhere.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        s.open = openMixer();
        if (!s.open) {
            trace("[platform] the sound mixer did not open (" + s.failure + "); sounds cannot be decoded");
            return false;
        }
    }
    Mix_AllocateChannels(AudioBackend::kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks what the mixer really runs at; 16-bit samples give 16 / 8 = 2 bytes.
    if (Mix_QuerySpec(&frequency, &format, &channels)) {
        s.spec = {frequency, channels, int(SDL_AUDIO_BITSIZE(format) / 8)};
    }
    for (const char* decoder : {"MP3", "OGG"})
        if (!Mix_HasChunkDecoder(decoder))
            trace(std::string("[platform] SDL_mixer has no ") + decoder +
                  " decoder; such sounds stay silent");
    return true;
}

bool AudioDevice::isOpen() {
    return state().open;
}
bool AudioDevice::isReal() {
    return state().real;
}
const std::string& AudioDevice::failure() {
    return state().failure;
}
const AudioDevice::Spec& AudioDevice::spec() {
    return state().spec;
}

}  // namespace platform::runtime
