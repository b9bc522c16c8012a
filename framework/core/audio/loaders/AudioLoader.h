#pragma once
// AudioLoader: the bytes of a packaged sound file, read as they are (nothing
// is decoded here). A file that cannot be read logs
//   [Emberlith] ERROR: "Loading audio IO error: <reason>: <path>"
// and the load completes without data. A new load() abandons a read still
// under way (its future never completes); so does destroying the loader.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/audio/loaders/IAudioLoader.h"
#include "platform/runtime/Files.h"

namespace emberlith::core::async {
class Completer;
}

namespace emberlith::core::audio::loaders {

class AudioLoader : public IAudioLoader {
public:
    AudioLoader(std::string id, std::string path);
    ~AudioLoader() override;
    AudioLoader(const AudioLoader&) = delete;
    AudioLoader& operator=(const AudioLoader&) = delete;

    const AudioKey& id() const override { return _id; }
    const std::string& path() const { return _path; }
    std::shared_ptr<async::Future> load() override;
    const AudioSource& data() const override { return _byteArray; }
    void release() override;

private:
    void finish();

    std::shared_ptr<async::Completer> _completer;
    AudioKey _id;
    std::string _path;
    AudioSource _byteArray;
    std::optional<platform::runtime::LoadHandle<platform::runtime::Bytes>> _urlLoader;
};

}  // namespace emberlith::core::audio::loaders
