#pragma once
// The runtime as tests use it: a HeadlessBackend (no window, a recording
// browser) on a VirtualLoop, at frame rate 64 (frames every 15 625 us, an exact
// binary fraction of a second), random seed 1, and a fresh storage folder
// (PLATFORM_STORAGE_DIR) unless one is given. It is Runtime::current() and its
// loop Loop::current() while it lives; on destruction it restores the storage
// folder and drops the process's key/value stores, the file latency and the
// rename fault. Extend it rather than building runtimes by hand. Its display()
// is the render host on a software surface (pixels, screenshots), and the GPU
// surface is reset around it.
//   support::HeadlessRuntime rt;
//   auto app = rt.start<MyApp>();        // the stage's first child
//   rt.runtime().injectKey(KeyboardEvent::BACK);
//   rt.runFrames(1);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/RenderHost.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/ScopedEnv.h"

namespace support {

struct HeadlessRuntimeOptions {
    int width = 576;
    int height = 768;
    int maxWidth = 0;   // 0: the width
    int maxHeight = 0;  // 0: the height
    double frameRate = 64;
    std::uint64_t seed = 1;
    std::string storageDir = {};  // empty: a fresh temporary folder
};

class HeadlessRuntime {
public:
    explicit HeadlessRuntime(const HeadlessRuntimeOptions& options = {});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    platform::runtime::Runtime& runtime() { return *runtime_; }
    platform::runtime::VirtualLoop& loop() { return *loop_; }
    platform::runtime::HeadlessBackend& backend() { return *backend_; }
    platform::vector::classic::Stage& stage() { return runtime_->stage(); }
    platform::runtime::RecordingBrowser& browser() { return backend_->browser(); }
    platform::display::RenderHost& display() { return *display_; }
    const std::string& storageDir() const { return storageDir_; }

    // Makes the application with App's default constructor and adds it to the stage.
    template <class App>
    std::shared_ptr<App> start() {
        std::shared_ptr<App> app;
        runtime_->start([&] { return app = std::make_shared<App>(); });
        return app;
    }

    void advance(double ms) { loop_->advance(ms); }
    void runFrames(int count) { loop_->runFrames(count); }

private:
    std::string storageDir_;
    std::optional<ScopedEnv> storageEnv_;
    platform::runtime::VirtualLoop* loop_;
    platform::runtime::HeadlessBackend* backend_;
    std::unique_ptr<platform::runtime::Runtime> runtime_;
    std::unique_ptr<platform::display::RenderHost> display_;
};

}  // namespace support
