/*
 * Reads one file asynchronously and reports through a future. load() sets up a completer and a
 * read, and both callbacks end in finish(), so the future completes on failure too.
 */
#include "framework/core/audio/loaders/AudioLoader.h"

#include "framework/core/async/Completer.h"
#include "framework/core/utils/Log.h"

namespace emberlith::core::audio::loaders {

using platform::runtime::Bytes;

AudioLoader::AudioLoader(std::string id, std::string path) : _id(std::move(id)), _path(std::move(path)) {}

AudioLoader::~AudioLoader() {
    if (_urlLoader) _urlLoader->cancel();
}

std::shared_ptr<async::Future> AudioLoader::load() {
    if (_urlLoader) _urlLoader->cancel();
    _completer = std::make_shared<async::Completer>();
    // Taken before the callbacks are attached, because finish() moves the completer out of the
    // member.
    auto future = _completer->future();
    // The callbacks capture `this`: the destructor cancels the read.
    _urlLoader = platform::runtime::Files::loadBytes(_path);
    _urlLoader->onComplete([this](Bytes bytes) {
        _byteArray = std::make_shared<const Bytes>(std::move(bytes));
        finish();
    });
    _urlLoader->onError([this](const std::string& error) {
        utils::Log::error("Loading audio IO error: {0}", error);
        finish();
    });
    return future;
}

void AudioLoader::finish() {
    // Both members are cleared before complete() is called, so a load() made from there would
    // start afresh.
    _urlLoader.reset();
    if (auto completer = std::move(_completer)) completer->complete();
}

void AudioLoader::release() {
    _byteArray = std::monostate{};
}

}  // namespace emberlith::core::audio::loaders
