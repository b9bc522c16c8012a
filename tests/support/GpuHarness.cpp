/*
 * Builds a GPU display list over a software screen and a virtual loop, and drives its frames and
 * touches.
 */
#include "support/GpuHarness.h"

namespace support {

using namespace platform::display;

GpuHarness::GpuHarness(int width, int height, RootFactory root) {
    GpuSurface::instance().resetForTests();
    loop_ = std::make_unique<platform::runtime::VirtualLoop>();
    loop_->setFrameRate(64);
    screen_ = std::make_unique<HeadlessDisplay>(width, height);
    // The surface is given the device and the loop, so both must exist by now.
    GpuSurface::instance().attach(&screen_->device(), *loop_);
    if (!root) root = [] { return std::make_shared<Sprite>(); };
    list_ = std::make_unique<GpuList>(std::move(root), Rect{0, 0, double(width), double(height)});
}

GpuHarness::~GpuHarness() {
    // The list goes first, then the surface is reset before its screen and loop are destroyed.
    list_.reset();
    GpuSurface::instance().resetForTests();
    screen_.reset();
    loop_.reset();
}

void GpuHarness::startAndCreate() {
    list_->start();
    frame();
}

void GpuHarness::touch(int id, TouchPhase phase, double x, double y) {
    list_->queuePointer({.id = id, .phase = phase, .x = x, .y = y});
}

}  // namespace support
