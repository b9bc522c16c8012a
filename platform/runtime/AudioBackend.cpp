#include "platform/runtime/AudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform::runtime {

namespace {
AudioBackend*& newest() {
    static AudioBackend* backend = nullptr;
    return backend;
}
}  // namespace

AudioBackend::AudioBackend() : previous_(newest()) {
    newest() = this;
}

AudioBackend::~AudioBackend() {
    if (newest() == this) newest() = previous_;
}

AudioBackend* AudioBackend::current() {
    return newest();
}

void AudioBackend::setMasterVolume(double volume) {
    if (!std::isnan(volume)) masterVolume_ = std::clamp(volume, 0.0, 1.0);
}

}  // namespace platform::runtime
