#pragma once
// A headless runtime with the game UI framework's globals filled as the
// application shell fills them (there is no shell here, so the application is
// null), and on request a started GPU list on a software screen with its
// context and root made. Everything process-wide is reset when it goes.
//   GamingRuntime rt({.withGpu = true});
//   rt.manager().saveModel(model);
#include <memory>

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/core/SystemManager.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/Sprite.h"
#include "support/HeadlessDisplay.h"
#include "support/HeadlessRuntime.h"

namespace corvath::gaming::test {

struct GamingRuntimeOptions {
    bool withGpu = false;
    int gpuWidth = 64;  // the GPU stage and its screen, in pixels
    int gpuHeight = 64;
};

class GamingRuntime {
public:
    explicit GamingRuntime(const GamingRuntimeOptions& options = {}) {
        using namespace platform::display;
        GpuSurface::instance().resetForTests();
        core::SingletonLocator::resetForTests();
        core::GameGlobals::gp_internal::preinitialize(nullptr);
        if (!options.withGpu) return;
        screen_ = std::make_unique<support::HeadlessDisplay>(options.gpuWidth, options.gpuHeight);
        GpuSurface::instance().attach(&screen_->device(), rt_.loop());
        gpu_ = std::make_unique<GpuList>([] { return std::make_shared<Sprite>(); },
                                         Rect{0, 0, double(options.gpuWidth), double(options.gpuHeight)});
        gpu_->start();
        rt_.runFrames(1);
    }
    ~GamingRuntime() {
        core::GameGlobals::gp_internal::resetForTests();
        core::SingletonLocator::resetForTests();
        gpu_.reset();
        platform::display::GpuSurface::instance().resetForTests();
    }
    GamingRuntime(const GamingRuntime&) = delete;
    GamingRuntime& operator=(const GamingRuntime&) = delete;

    support::HeadlessRuntime& rt() { return rt_; }
    core::SystemManager& manager() { return *core::GameGlobals::systemManager(); }
    platform::display::GpuList& gpu() { return *gpu_; }

private:
    support::HeadlessRuntime rt_;
    std::unique_ptr<support::HeadlessDisplay> screen_;
    std::unique_ptr<platform::display::GpuList> gpu_;
};

}  // namespace corvath::gaming::test
