/*
 * Starts a headless framework, gives it one second of virtual time, then requests the GPU context
 * and makes the white sheet; waitFor drives that same clock by hand.
 */
#include "fuzz/World.h"

#include "platform/display/GpuSurface.h"
#include "platform/vector/Bitmap.h"

namespace fuzz {

World::World()
    : framework_(std::make_unique<support::FrameworkRoot>(
          support::HeadlessRuntimeOptions{.width = 96, .height = 128})) {
    framework_->root.start();
    framework_->rt.advance(1000);
    auto& surface = platform::display::GpuSurface::instance();
    surface.requestContext();
    surface.processPending();
    platform::vector::Bitmap white({.width = 16, .height = 16, .fill = 0xFFFFFFFF});
    sheet_ = platform::display::Texture::fromBitmap(white);
}

World::~World() = default;

bool World::waitFor(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs) {
    bool done = false;
    future->then([&done] { done = true; });
    // The flag is tested before each step, so time stops once the future completes; a maxMs of
    // 1000 allows at most 1000 steps.
    for (double waited = 0; !done && waited < maxMs; ++waited) framework_->rt.advance(1);
    return done;
}

}  // namespace fuzz
