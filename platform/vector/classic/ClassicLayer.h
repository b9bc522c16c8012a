#pragma once
// The classic list's share of the runtime's work, made by the runtime with
// its stage:
//   - presses and releases: the first handlers of the pointer chain. The
//     target is the deepest visible, mouse-enabled object whose own content
//     (a graphics rectangle, a symbol's view rectangle) contains the point,
//     the topmost first, or the stage when none does; it gets "mouseDown" or
//     "mouseUp" (MouseEvent, bubbling). When a listener stopped the event's
//     propagation, the GPU list never sees the input. Moves pass through.
//   - drawing: in the frame's DrawClassic step, after the GPU layer, the stage
//     and its visible children in child order, with the current render device.
#include <memory>

#include "platform/display/Point.h"
#include "platform/runtime/Subscription.h"

namespace platform::runtime {
class Runtime;
}

namespace platform::vector::classic {

class DisplayObject;
class Stage;

class ClassicLayer {
public:
    explicit ClassicLayer(runtime::Runtime& runtime);
    ClassicLayer(const ClassicLayer&) = delete;
    ClassicLayer& operator=(const ClassicLayer&) = delete;

    // The object a press at a stage point goes to (see above).
    static DisplayObject* hitTest(Stage& stage, const display::Point& stagePoint);
    // Draws the classic list now, over what the frame holds.
    void render();

private:
    runtime::Runtime& runtime_;
    runtime::Subscription pointer_;
    runtime::Subscription draw_;
};

}  // namespace platform::vector::classic
