#pragma once
// A GPU display list on the virtual clock with a software screen, for tests
// of frames, touches, contexts and pixels:
//   support::GpuHarness gpu(64, 64);
//   gpu.list().start();
//   gpu.frame();                                   // context and root
//   gpu.touch(0, TouchPhase::Began, 10, 10);
//   gpu.frame();                                   // touches are delivered at the frame
// Frames run at 64 per second (15 625 us, an exact binary fraction). The GPU
// surface is reset when the harness is made and when it goes.
#include <memory>

#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/HeadlessDisplay.h"

namespace support {

class GpuHarness {
public:
    using RootFactory = platform::display::GpuList::RootFactory;
    explicit GpuHarness(int width = 64, int height = 64, RootFactory root = nullptr);
    ~GpuHarness();

    platform::runtime::VirtualLoop& loop() { return *loop_; }
    HeadlessDisplay& screen() { return *screen_; }
    platform::display::GpuList& list() { return *list_; }
    platform::display::Stage& stage() { return list_->stage(); }
    platform::display::GpuSurface& surface() { return platform::display::GpuSurface::instance(); }

    // Starts the list and runs the frame that creates its context and root.
    void startAndCreate();
    void frame(int count = 1) { loop_->runFrames(count); }
    void touch(int id, platform::display::TouchPhase phase, double x, double y);

private:
    std::unique_ptr<platform::runtime::VirtualLoop> loop_;
    std::unique_ptr<HeadlessDisplay> screen_;
    std::unique_ptr<platform::display::GpuList> list_;
};

}  // namespace support
