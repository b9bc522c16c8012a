/*
 * Enters each backend in a shared registry when it is constructed and removes it when destroyed,
 * which is what current() relies on.
 */
#include "platform/runtime/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/LiveInstances.h"

namespace platform::runtime {

namespace {
LiveInstances<AudioBackend>& backends() {
    static LiveInstances<AudioBackend> live;
    return live;
}
}  // namespace

AudioBackend::AudioBackend() {
    backends().add(this);
}

AudioBackend::~AudioBackend() {
    backends().remove(this);
}

AudioBackend* AudioBackend::current() {
    return backends().newest();
}

void AudioBackend::setMasterVolume(double volume) {
    // NaN would pass through clamp unchanged, so it is ignored and the old volume stays; 1.5
    // becomes 1.
    if (!std::isnan(volume)) masterVolume_ = std::clamp(volume, 0.0, 1.0);
}

}  // namespace platform::runtime
