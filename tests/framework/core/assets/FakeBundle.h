#pragma once
// An asset bundle for tests: counts its loads and unloads, completes a full
// load when the test says so, and completes a load of an already loaded
// bundle on the next frame, as real bundles do.
#include <memory>
#include <string>

#include "framework/core/assets/IAssetBundle.h"
#include "framework/core/async/Completer.h"

namespace emberlith::core::assets::testing {

struct BundleLog {
    int loads = 0;
    int unloads = 0;
    bool loaded = false;
    std::shared_ptr<async::Completer> pending;
};

class FakeBundle : public IAssetBundle {
public:
    // Instances made with one log stand for one bundle class.
    FakeBundle(std::string name, std::shared_ptr<BundleLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    std::shared_ptr<async::Future> load() override {
        ++log_->loads;
        if (log_->loaded) return async::Future::nextFrame();
        log_->loaded = true;
        log_->pending = std::make_shared<async::Completer>();
        return log_->pending->future();
    }
    void unload() override {
        ++log_->unloads;
        log_->loaded = false;
    }
    std::string name() const override { return name_; }

    // Completes the load in progress.
    static void finish(BundleLog& log) {
        if (auto pending = std::move(log.pending)) pending->complete();
    }

private:
    std::string name_;
    std::shared_ptr<BundleLog> log_;
};

}  // namespace emberlith::core::assets::testing
