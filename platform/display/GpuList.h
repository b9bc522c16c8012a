#pragma once
// One GPU display list: its stage, its main juggler and its root, driven by
// the runtime loop's frames.
//   GpuList gpu([] { return std::make_shared<RootView>(); }, {0, 0, 576, 768});
//   gpu.addEventListener("rootCreated", ...);
//   gpu.start();   // the next frame creates the context (if needed), then the root
// Frame steps: Setup (the GPU surface's pending context, then the root on the
// first frame after the first start(), with "rootCreated" dispatched on this
// object); Touch (queued pointer input becomes touch events); Advance (the
// main juggler by the seconds since the previous advance or the last start());
// Draw (when there is a context and a root: the frame is cleared to the stage
// colour and the stage is drawn; otherwise the runtime's clear stands).
// While stopped, the juggler stands still and touches are dropped, but the
// still picture is drawn. current() is the newest list alive, whatever order
// lists die in. Under a runtime, classicOverlay() is a classic sprite added as
// the classic stage's last child when the list is made, so it covers the
// application and its splashes; it is removed when the list is destroyed.
#include <functional>
#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Juggler.h"
#include "platform/display/Rect.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Subscription.h"

namespace platform::vector::classic {
class Sprite;
}

namespace platform::display {

class GpuList : public EventDispatcher {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // Needs a runtime loop (runtime::Loop::current()); the viewport is in
    // window pixels and gives the stage its size.
    GpuList(RootFactory rootFactory, const Rect& viewport);
    ~GpuList() override;
    GpuList(const GpuList&) = delete;
    GpuList& operator=(const GpuList&) = delete;

    static GpuList* current();

    void start();
    void stop();
    bool isStarted() const { return started_; }

    // Null until created.
    const std::shared_ptr<DisplayObject>& root() const { return root_; }
    Juggler& juggler() { return *juggler_; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return juggler_; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    const Rect& viewport() const { return viewport_; }
    // Null without a runtime.
    const std::shared_ptr<vector::classic::Sprite>& classicOverlay() const { return classicOverlay_; }
    // Whether the Draw step draws (and clears) the frame: a context and a root.
    bool drawsFrame() const;

    // Pointer input in window pixels, from the runtime's pointer chain. Dropped
    // while the list is stopped or has no context.
    void queuePointer(const TouchInput& input);
    // Whether a touch began in this list and is still going (its moves belong here).
    bool ownsTouch(int id) const { return touches_.isActive(id); }

    // Draws the GPU layer now (the Draw step; also for composing a frame
    // without moving time). Returns the SDL draw calls it made.
    int render();

private:
    void setup();
    void advance(std::int64_t nowMicros);

    RootFactory factory_;
    Rect viewport_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Juggler> juggler_;
    std::shared_ptr<DisplayObject> root_;
    std::shared_ptr<vector::classic::Sprite> classicOverlay_;
    TouchProcessor touches_;
    bool started_ = false;
    bool everStarted_ = false;
    bool rootPending_ = false;
    std::int64_t lastAdvanceMicros_ = 0;
    runtime::Subscription setupHook_, touchHook_, advanceHook_, drawHook_;
};

}  // namespace platform::display
