#pragma once
// EmbededAudioLoader: the data of an embedded sound class (an EmbeddedSound
// subclass), made by constructing the class at each load; the load completes
// on the next frame. A class that is not an EmbeddedSound gives no data and
// logs an error.
#include <memory>

#include "framework/core/audio/loaders/IAudioLoader.h"

namespace emberlith::core::audio::loaders {

class EmbededAudioLoader : public IAudioLoader {
public:
    explicit EmbededAudioLoader(utils::ClassRef source);

    const AudioKey& id() const override { return _id; }
    std::shared_ptr<async::Future> load() override;
    const AudioSource& data() const override { return _data; }
    void release() override;

private:
    AudioSource _data;
    utils::ClassRef _source;
    AudioKey _id;
};

}  // namespace emberlith::core::audio::loaders
