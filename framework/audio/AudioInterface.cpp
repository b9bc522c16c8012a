/*
 * Forwards sound and music requests by name to a native extension through one context held for the
 * whole process. The objects carry no state of their own: construction fills the shared slot if it
 * is empty, and the methods reach the extension through that slot. A construction must therefore
 * have succeeded before the other calls have an effect.
 */
#include "framework/audio/AudioInterface.h"

#include "framework/core/utils/Log.h"
#include "platform/nativeaudio/ExtensionContext.h"

namespace corvath::audio {

using platform::nativeaudio::asBool;
using platform::nativeaudio::asInt;
using platform::nativeaudio::ExtArgs;
using platform::nativeaudio::ExtensionContext;
using platform::nativeaudio::ExtValue;

namespace {

// Returns a reference to the slot itself, so the constructor can fill it and resetForTests() can
// empty it.
std::shared_ptr<ExtensionContext>& contextSlot() {
    static std::shared_ptr<ExtensionContext> context;
    return context;
}

// Without a context the result is a default ExtValue, which asInt and asBool turn into 0 or false.
ExtValue call(const char* name, ExtArgs args) {
    const auto& context = contextSlot();
    return context ? context->call(name, args) : ExtValue{};
}

}  // namespace

AudioInterface::AudioInterface(int32_t maxStreams) {
    // Bound by reference so that the assignment below stores into the shared slot, not into a
    // local copy.
    auto& context = contextSlot();
    // The first maxStreams wins: after AudioInterface(10), AudioInterface(32) leaves the extension
    // initialised with 10.
    if (context) return;
    context =
        ExtensionContext::create(ExtensionContext::AUDIO_EXTENSION_ID, ExtensionContext::AUDIO_CONTEXT_TYPE);
    if (!context) {
        emberlith::core::utils::Log::error("Native audio extension {0} ({1}) is not available",
                                           ExtensionContext::AUDIO_EXTENSION_ID,
                                           ExtensionContext::AUDIO_CONTEXT_TYPE);
        return;
    }
    context->call("init", {maxStreams});
}

const std::shared_ptr<ExtensionContext>& AudioInterface::extContext() {
    return contextSlot();
}

// Drops the slot's reference only; other holders keep the context alive. Existing AudioInterface
// objects do nothing until another construction fills the slot.
void AudioInterface::resetForTests() {
    contextSlot().reset();
}

int32_t AudioInterface::loadSound(const std::string& path) {
    return asInt(call("loadSound", {path}));
}

bool AudioInterface::unloadSound(int32_t soundID) {
    return asBool(call("unloadSound", {soundID}));
}

// Arguments are positional, and priority and loop are both int32_t, so swapping them would compile
// unnoticed.
int32_t AudioInterface::playSound(int32_t soundID, double volumeFactor, int32_t priority, int32_t loop,
                                  double rate) {
    return asInt(call("playSound", {soundID, volumeFactor, priority, loop, rate}));
}

// Takes the stream number that playSound() returned, not the soundID from loadSound(); both are
// int32_t, so the compiler cannot tell them apart.
void AudioInterface::stopSound(int32_t streamID) {
    call("stopSound", {streamID});
}

void AudioInterface::pauseSound(int32_t streamID) {
    call("pauseSound", {streamID});
}

void AudioInterface::setSoundVolume(int32_t streamID, double volumeFactor) {
    call("setSoundVolume", {streamID, volumeFactor});
}

// Here the caller picks the mediaID and later calls use it again. No result comes back, so a
// failed load is not reported to the caller.
void AudioInterface::loadMusic(int32_t mediaID, const std::string& path) {
    call("loadMusic", {mediaID, path});
}

void AudioInterface::unloadMusic(int32_t mediaID) {
    call("unloadMusic", {mediaID});
}

void AudioInterface::playMusic(int32_t mediaID, double volumeFactor, bool loop) {
    call("playMusic", {mediaID, volumeFactor, loop});
}

void AudioInterface::stopMusic(int32_t mediaID) {
    call("stopMusic", {mediaID});
}

void AudioInterface::setMusicVolume(int32_t mediaID, double volumeFactor) {
    call("setMusicVolume", {mediaID, volumeFactor});
}

// False also covers the case of no extension context.
bool AudioInterface::isMusicPlaying(int32_t mediaID) {
    return asBool(call("isMusicPlaying", {mediaID}));
}

}  // namespace corvath::audio
