#pragma once
// IAudioLoader: reads the data of one registered sound for its audio bundle.
//   load()     starts reading; the future completes, with no values, when
//              data() is ready, or without data after a logged failure
//   data()     the bytes of a compressed sound file, a decoded sound, or none
//   release()  drops the data (the bundle calls it once the player has it)
// A loader is reused for every load of its bundle.
#include <memory>

#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioKey.h"
#include "framework/core/audio/IAudio.h"

namespace emberlith::core::audio::loaders {

class IAudioLoader {
public:
    virtual ~IAudioLoader() = default;
    virtual const AudioKey& id() const = 0;
    virtual std::shared_ptr<async::Future> load() = 0;
    virtual const AudioSource& data() const = 0;
    virtual void release() = 0;
};

}  // namespace emberlith::core::audio::loaders
