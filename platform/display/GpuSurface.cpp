/*
 * Turns requests for a GPU context into work for the next frame and carries the surface through
 * device losses. A request or a device reset raises a pending flag; processPending(), run by the
 * Setup hook, then creates the context unless creation is held. Each event is dispatched last, so
 * listeners see state that is already updated.
 */
#include "platform/display/GpuSurface.h"

#include "platform/display/RenderDevice.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Loop.h"

namespace platform::display {

GpuSurface& GpuSurface::instance() {
    static GpuSurface surface;
    return surface;
}

void GpuSurface::attach(RenderDevice* device, runtime::Loop& loop) {
    device_ = device;
    setupHook_ =
        loop.onFrame(runtime::FramePhase::Setup, [this](const runtime::FrameContext&) { processPending(); });
    presentHook_ = loop.onFrame(runtime::FramePhase::Present, [this](const runtime::FrameContext&) {
        if (device_) SDL_RenderPresent(device_->renderer());
    });
}

void GpuSurface::detach() {
    device_ = nullptr;
    setupHook_.reset();
    presentHook_.reset();
}

void GpuSurface::requestContext() {
    if (!hasContext()) pending_ = true;
}

void GpuSurface::processPending() {
    if (pending_ && !hold_) createContext();
}

void GpuSurface::createContext() {
    RenderDevice* device = device_ ? device_ : RenderDevice::current();
    if (!device) return;  // stays pending until a device exists
    // Cleared before the dispatch, so a device reset handled inside a "contextCreated" listener
    // can raise it again.
    pending_ = false;
    device->setLost(false);
    context_ = std::make_shared<GpuContext>("SDL " + device->name());
    dispatchEvent(Event("contextCreated"));
}

void GpuSurface::handleDeviceReset() {
    if (!hasContext()) return;
    // Disposing first makes hasContext() false, so a second reset before re-creation returns at
    // the guard above and "contextLost" is dispatched once per loss.
    context_->dispose();
    if (RenderDevice* device = device_ ? device_ : RenderDevice::current()) device->setLost(true);
    Texture::releaseAllStorage();
    pending_ = true;
    dispatchEvent(Event("contextLost"));
}

void GpuSurface::handleTargetsReset() {
    Texture::resetRenderTargets();
}

void GpuSurface::simulateContextCreate() {
    if (hasContext()) return;
    createContext();
}

void GpuSurface::resetForTests() {
    detach();
    context_.reset();
    pending_ = hold_ = false;
    handleLostContext_ = true;
    removeEventListeners();
}

}  // namespace platform::display
