/*
 * Builds the render device that suits the back end, then hooks drawing into the runtime through
 * three subscriptions: pointer input, render resets and the per-frame clear. The callbacks look up
 * the current GPU list each time they run, so lists can come and go while the host lives. The
 * device must outlive the subscriptions, because the clear callback draws with it. Screenshots go
 * through the same device, cut down to the stage.
 */
#include "platform/display/RenderHost.h"

#include <stdexcept>

#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/RenderDevice.h"
#include "platform/runtime/LiveInstances.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"
#include "platform/vector/classic/ClassicLayer.h"
#include "platform/vector/classic/Stage.h"

namespace platform::display {

namespace {
runtime::LiveInstances<RenderHost>& hosts() {
    static runtime::LiveInstances<RenderHost> live;
    return live;
}

TouchPhase phaseOf(runtime::PointerPhase phase) {
    switch (phase) {
        case runtime::PointerPhase::Began:
            return TouchPhase::Began;
        case runtime::PointerPhase::Moved:
            return TouchPhase::Moved;
        case runtime::PointerPhase::Ended:
            return TouchPhase::Ended;
    }
    return TouchPhase::Began;
}
}  // namespace

// The device comes first because the GPU surface is attached to it. The host registers itself
// last, so current() cannot return one whose construction failed halfway.
RenderHost::RenderHost(runtime::Runtime& runtime) : runtime_(runtime) {
    runtime::Backend& backend = runtime.backend();
    if (SDL_Window* window = backend.window()) {
        device_ = RenderDevice::createForWindow(window);
    } else {
        auto size = backend.maxStageSize();
        device_ = RenderDevice::createSoftware(size.width, size.height);
    }
    if (!device_) throw std::runtime_error("No renderer");
    GpuSurface::instance().attach(device_.get(), runtime.loop());
    // The classic layer had its turn: what reaches here belongs to the GPU
    // list, which drops it while stopped or without a context, and drops moves
    // and ends of touches that did not begin in it.
    pointer_ = runtime.addPointerHandler(runtime::InputLayer::Gpu, [](const runtime::PointerInput& in) {
        GpuList* list = GpuList::current();
        if (!list) return false;
        list->queuePointer({.id = in.id, .phase = phaseOf(in.phase), .x = in.x, .y = in.y});
        return true;
    });
    resets_ = runtime.onRenderReset([](runtime::RenderReset kind) {
        if (kind == runtime::RenderReset::DeviceReset)
            GpuSurface::instance().handleDeviceReset();
        else
            GpuSurface::instance().handleTargetsReset();
    });
    // The callback captures this, so the subscription must end before the host does.
    clear_ = runtime.loop().onFrame(runtime::FramePhase::Draw, [this](const runtime::FrameContext&) {
        GpuList* list = GpuList::current();
        if (list && list->drawsFrame()) return;  // it clears to its own stage colour
        uint32_t c = runtime_.stage().color();
        SDL_Renderer* r = device_->renderer();
        // A clip rectangle left from earlier drawing would otherwise stay in force for what is
        // drawn after the clear.
        SDL_RenderSetClipRect(r, nullptr);
        // The colour is packed as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99,
        // drawn opaque.
        SDL_SetRenderDrawColor(r, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        SDL_RenderClear(r);
    });
    hosts().add(this);
}

// Teardown starts by leaving the registry, so current() no longer finds this host. The callbacks
// are dropped next, and the device goes last because the clear callback and the GPU surface use
// it.
RenderHost::~RenderHost() {
    hosts().remove(this);
    pointer_.reset();
    resets_.reset();
    clear_.reset();
    // Another host may have attached its own device since, and that one must stay attached.
    if (GpuSurface::instance().device() == device_.get()) GpuSurface::instance().detach();
    device_.reset();
}

RenderHost* RenderHost::current() {
    return hosts().newest();
}

bool RenderHost::supportsBlend(BlendMode mode) const {
    return device_->supportsBlend(mode);
}

void RenderHost::renderNow() {
    if (GpuList* list = GpuList::current()) list->render();
    runtime_.classicLayer().render();
}

// A headless surface has the largest stage size, so it can extend past the current stage; the
// intersection keeps those extra pixels out of the result.
std::shared_ptr<vector::Bitmap> RenderHost::readPixels(const Rect& rect) const {
    auto stage = runtime_.backend().stageSize();
    return device_->readPixels(rect.intersection({0, 0, double(stage.width), double(stage.height)}));
}

bool RenderHost::writePng(const std::string& path) const {
    auto stage = runtime_.backend().stageSize();
    auto shot = readPixels({0, 0, double(stage.width), double(stage.height)});
    if (shot && shot->writePng(path)) return true;
    runtime::trace("[platform] cannot write the screenshot " + path);
    return false;
}

}  // namespace platform::display
