/*
 * Gets sound data by constructing a class and copying what the instance holds into _data, which
 * release() empties.
 */
#include "framework/core/audio/loaders/EmbededAudioLoader.h"

#include "framework/core/audio/EmbeddedSound.h"
#include "framework/core/utils/Log.h"

namespace emberlith::core::audio::loaders {

EmbededAudioLoader::EmbededAudioLoader(utils::ClassRef source) : _source(source), _id(source) {}

std::shared_ptr<async::Future> EmbededAudioLoader::load() {
    utils::Instance made = _source->construct({});
    if (auto sound = made.as<EmbeddedSound>()) {
        _data = sound->data();
    } else {
        utils::Log::error("Embedded sound {0} is not an EmbeddedSound; it gives no sound",
                          _source->qualifiedName());
    }
    // The data is already in place when load() returns; the future only delays the signal to the
    // next frame.
    return async::Future::nextFrame();
}

void EmbededAudioLoader::release() {
    _data = std::monostate{};
}

}  // namespace emberlith::core::audio::loaders
