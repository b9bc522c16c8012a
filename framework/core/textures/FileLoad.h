#pragma once
// FileLoad: the packaged-file read of a loader's current load, with the
// load's completer. start() begins the read and returns the load's future;
// exactly one of the two callbacks runs on a later loop turn, unless cancel()
// (the loader's unload or destruction) came first, after which neither runs
// and the future never completes. The callbacks call finish() to complete the
// load; the reaction to it may unload the loader, which is safe.
//   return _xmlLoader.start(Files::loadText(_path),
//                           [this](std::string text) { parse(text); _xmlLoader.finish(); },
//                           [this](const std::string& error) { log(error); _xmlLoader.finish(); });
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/async/Completer.h"
#include "platform/runtime/LoadHandle.h"

namespace emberlith::core::textures {

template <class T>
class FileLoad {
public:
    FileLoad() = default;
    ~FileLoad() { cancel(); }
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;

    std::shared_ptr<async::Future> start(platform::runtime::LoadHandle<T> read,
                                         std::function<void(T)> arrived,
                                         std::function<void(const std::string&)> failed) {
        cancel();
        completer_ = std::make_shared<async::Completer>();
        auto future = completer_->future();
        read_ = std::move(read);
        read_->onComplete(std::move(arrived)).onError(std::move(failed));
        return future;
    }

    void finish() {
        auto done = completer_;  // kept: the reaction may cancel this load
        if (done) done->complete();
    }

    void cancel() {
        if (read_) read_->cancel();
        read_.reset();
        if (completer_) completer_->release();
        completer_ = nullptr;
    }

private:
    std::shared_ptr<async::Completer> completer_;
    std::optional<platform::runtime::LoadHandle<T>> read_;
};

}  // namespace emberlith::core::textures
