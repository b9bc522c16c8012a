#pragma once
// A headless runtime with an application sprite and a framework root over it,
// with the design size 768 x 1024, for tests of the framework and above:
// next-frame futures can be made and completed by running frames, and start()
// completes after advance(1000).
//   support::FrameworkRoot f;
//   f.root.start();
//   f.rt.advance(1000);
#include <memory>

#include "framework/core/Emberlith.h"
#include "platform/display/GpuSurface.h"
#include "platform/vector/classic/Sprite.h"
#include "support/HeadlessRuntime.h"

namespace support {

struct FrameworkRoot {
    explicit FrameworkRoot(const HeadlessRuntimeOptions& options = {}) : rt(options) {
        root.setLayoutContext(768, 1024);
    }

    // Starts the root and creates the GPU context, as texture loads need.
    void startWithGpuContext() {
        root.start();
        rt.advance(1000);
        auto& surface = platform::display::GpuSurface::instance();
        surface.requestContext();
        surface.processPending();
    }

    HeadlessRuntime rt;
    std::shared_ptr<platform::vector::classic::Sprite> app = rt.start<platform::vector::classic::Sprite>();
    emberlith::core::Emberlith root{*app};
};

}  // namespace support
