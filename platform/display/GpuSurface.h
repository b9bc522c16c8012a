#pragma once
// The stage's one GPU surface: it owns the current GpuContext and the
// device-level frame steps. A back end makes the render device and attaches
// it here with its loop:
//   device_ = RenderDevice::createSoftware(w, h);
//   GpuSurface::instance().attach(device_.get(), loop);   // before any GpuList
// Frame steps registered on attach: Setup creates a requested context (and
// "contextCreated" is dispatched), Present shows the frame.
//
// A context exists once a GPU list has asked for one (requestContext) and the
// next frame's Setup ran. On a loss (SDL_RENDER_DEVICE_RESET through
// handleDeviceReset(), or simulateContextLoss()) the context reads "Disposed",
// hasContext() is false, every texture's storage is released (render textures
// come back cleared), "contextLost" is dispatched, and at the next frame a new
// context is made and "contextCreated" dispatched again, unless a test holds
// re-creation. Textures are not restored here; their owners refill them.
#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/display/GpuContext.h"
#include "platform/runtime/Subscription.h"

namespace platform::runtime {
class Loop;
}

namespace platform::display {

class RenderDevice;

class GpuSurface : public EventDispatcher {
public:
    static GpuSurface& instance();

    // The device to draw with and the loop whose frames drive it (both not
    // owned); null detaches. Re-attaching replaces both.
    void attach(RenderDevice* device, runtime::Loop& loop);
    void detach();
    RenderDevice* device() const { return device_; }

    // The current context (disposed after a loss, until re-created), or null
    // before any was requested.
    const std::shared_ptr<GpuContext>& context() const { return context_; }
    bool hasContext() const { return context_ && !context_->isDisposed(); }

    // Asks for a context at the next frame (no effect while one exists).
    void requestContext();
    // Runs a pending creation now (the Setup step does this each frame).
    void processPending();

    // SDL_RENDER_DEVICE_RESET, or a test's stand-in for one.
    void handleDeviceReset();
    void simulateContextLoss() { handleDeviceReset(); }
    // SDL_RENDER_TARGETS_RESET: render textures are cleared, the context stays.
    void handleTargetsReset();
    // While held, a lost context is not re-created at the next frame.
    void holdContextRecreation(bool hold) { hold_ = hold; }
    // Re-creates a lost context now, held or not.
    void simulateContextCreate();

    // Recorded only; the handling is the same either way.
    void setHandleLostContext(bool handle) { handleLostContext_ = handle; }
    bool handleLostContext() const { return handleLostContext_; }

    // Drops the context, the attachment and the listeners (between tests).
    void resetForTests();

private:
    GpuSurface() = default;
    void createContext();

    RenderDevice* device_ = nullptr;
    runtime::Subscription setupHook_;
    runtime::Subscription presentHook_;
    std::shared_ptr<GpuContext> context_;
    bool pending_ = false;
    bool hold_ = false;
    bool handleLostContext_ = true;
};

}  // namespace platform::display
