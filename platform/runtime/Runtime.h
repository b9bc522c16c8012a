#pragma once
// The application runtime: a back end, a loop, the classic stage, the
// application object, the activation state machine and the device identity.
// One at a time per process (current()). In play:
//   auto rt = Runtime::createDesktop();          // SDL window, real clock
//   return rt ? rt->run([] { return std::make_shared<Main>(); }) : 1;
// In tests use support::HeadlessRuntime (a HeadlessBackend on a VirtualLoop).
//
// run(factory) makes the application (a classic sprite) through the factory,
// adds it as the stage's first child (its "added" and "addedToStage"), then
// loops until exit. The stage exists before, so the application's constructor
// can read the stage size and frame rate.
//
// Step 1 of every loop iteration handles, each as one unit of work, the back
// end's OS events and then the injected ones:
//   pointer   -> the pointer chain: InputLayer::Classic handlers, then Gpu; a
//                handler returning true consumes the input
//   key       -> "keyDown" (KeyboardEvent) on the stage
//   lifecycle -> the activation state machine and its fan-out (Application.h)
//   resize    -> the stage's size and its "resize" event, when it changed
//   render    -> the render-reset handlers
//   quit      -> a deactivation (when active), then exit(0)
// The runtime also sends the classic "enterFrame" broadcast as the first
// handler of the frame's EnterFrame phase, and its classic layer hit-tests
// presses and draws the classic list (vector/classic/ClassicLayer.h).
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Activation.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/AudioBackend.h"
#include "platform/runtime/Backend.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Subscription.h"
#include "platform/vector/classic/Stage.h"

namespace platform::vector::classic {
class ClassicLayer;
}

namespace platform::runtime {

using ApplicationFactory = std::function<std::shared_ptr<vector::classic::Sprite>()>;
using PointerHandler = std::function<bool(const PointerInput&)>;
using RenderResetHandler = std::function<void(RenderReset)>;

class Runtime : private EventSource {
public:
    Runtime(std::unique_ptr<Backend> backend, std::unique_ptr<Loop> loop);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // A windowed runtime on the real clock; null (logged) when no window opens.
    static std::unique_ptr<Runtime> createDesktop();

    // Throws std::logic_error("No runtime") when none exists.
    static Runtime& current();
    static Runtime* currentOrNull();

    Loop& loop() const { return *loop_; }
    Backend& backend() const { return *backend_; }
    vector::classic::Stage& stage() const { return *stage_; }
    const std::shared_ptr<vector::classic::Stage>& stagePtr() const { return stage_; }
    Application& application() const { return *application_; }
    const Device& device() const { return device_; }
    // Where sounds play (the back end's choice); AudioBackend::current() while the runtime lives.
    AudioBackend& audio() const { return *audio_; }
    vector::classic::ClassicLayer& classicLayer() const { return *classic_; }
    bool active() const { return activation_.active(); }

    // Makes the application and adds it to the stage, without looping (tests
    // then drive the virtual loop). A second call throws std::logic_error.
    void start(const ApplicationFactory& factory);
    // start(), then loops until exit; returns the exit code.
    int run(const ApplicationFactory& factory);
    // The application made by start(), or null.
    const std::shared_ptr<vector::classic::Sprite>& app() const { return app_; }

    Subscription addPointerHandler(InputLayer layer, PointerHandler handler);
    Subscription onRenderReset(RenderResetHandler handler);

    // Test hooks: each is handled at the start of the next loop iteration,
    // exactly as the matching OS event would be.
    void injectPointer(PointerInput input);
    void injectKey(std::int32_t keyCode);
    void simulateDeactivate();  // the application goes to the background
    void simulateActivate();    // and comes back
    void resizeStage(int width, int height);
    void simulateRenderReset(RenderReset kind);
    void simulateQuit();

private:
    void pumpEvents() override;
    bool hasPendingEvents() const override { return !injected_.empty(); }
    void waitEvents(int timeoutMs) override { backend_->waitEvents(timeoutMs); }
    void wake() override { backend_->wake(); }

    void handle(const BackendEvent& event);
    void handlePointer(PointerInput input);
    void handleLifecycle(LifecycleSignal signal);
    void fanOut(bool active);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<AudioBackend> audio_;
    Device device_;
    Activation activation_;
    std::unique_ptr<Application> application_;
    std::shared_ptr<vector::classic::Stage> stage_;
    std::shared_ptr<vector::classic::Sprite> app_;
    std::shared_ptr<BrowserOpener> previousOpener_;
    HandlerList<bool(const PointerInput&)> pointerHandlers_[2];
    HandlerList<void(RenderReset)> renderResetHandlers_;
    std::vector<BackendEvent> injected_;
    Subscription enterFrame_;
    std::unique_ptr<vector::classic::ClassicLayer> classic_;
};

}  // namespace platform::runtime
