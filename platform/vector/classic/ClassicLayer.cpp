/*
 * Connects the classic list to the runtime through two subscriptions made in the constructor, one
 * for pointer input and one for the draw step of a frame. A press or release is resolved to one
 * object and dispatched there as a mouse event, and the handler's result tells the runtime whether
 * a listener stopped it. Drawing walks down from the stage with a painter made for that call.
 */
#include "platform/vector/classic/ClassicLayer.h"

#include "platform/display/GpuSurface.h"
#include "platform/display/RenderDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/classic/MouseEvent.h"
#include "platform/vector/classic/Painter.h"
#include "platform/vector/classic/Stage.h"

namespace platform::vector::classic {

namespace {
// Tries the children before the object itself, last child first, so what is drawn on top wins.
// Matrices multiply on the way down and the point is tested in local space: with a parent at x 50
// and a child at x 100, stage x 170 is local x 20. An invisible object rules out its whole
// subtree, while a mouse-disabled one still lets its children be hit.
DisplayObject* deepest(DisplayObject& object, const display::Matrix& parentToStage, const display::Point& p) {
    if (!object.visible()) return nullptr;
    const display::Matrix toStage = parentToStage * object.transformationMatrix();
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        auto children = sprite->childrenSnapshot();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (DisplayObject* hit = deepest(**it, toStage, p)) return hit;
    }
    if (object.mouseEnabled() && object.hitTestLocal(toStage.inverted().transform(p))) return &object;
    return nullptr;
}
}  // namespace

ClassicLayer::ClassicLayer(runtime::Runtime& runtime) : runtime_(runtime) {
    pointer_ =
        runtime.addPointerHandler(runtime::InputLayer::Classic, [this](const runtime::PointerInput& in) {
            if (in.phase == runtime::PointerPhase::Moved) return false;
            Stage& stage = runtime_.stage();
            DisplayObject* target = hitTest(stage, {in.x, in.y});
            auto keep = target->shared_from_this();  // a listener may remove it
            // Moves have already returned, so a phase other than Began is sent as "mouseUp".
            MouseEvent e(
                in.phase == runtime::PointerPhase::Began ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP,
                in.x, in.y, in.id);
            target->dispatchEvent(e);
            return e.isPropagationStopped();
        });
    draw_ = runtime.loop().onFrame(runtime::FramePhase::DrawClassic,
                                   [this](const runtime::FrameContext&) { render(); });
}

DisplayObject* ClassicLayer::hitTest(Stage& stage, const display::Point& stagePoint) {
    DisplayObject* hit = deepest(stage, {}, stagePoint);
    // Falling back to the stage keeps the result non-null, which the pointer handler relies on
    // when it uses the target unchecked.
    return hit ? hit : &stage;
}

void ClassicLayer::render() {
    display::GpuSurface& surface = display::GpuSurface::instance();
    // The surface's own device is preferred over the current one; with neither, nothing is drawn.
    display::RenderDevice* device = surface.device() ? surface.device() : display::RenderDevice::current();
    if (!device) return;
    Stage& stage = runtime_.stage();
    if (!stage.visible()) return;
    Painter painter(*device);
    // Declared after painter, so the scope ends before the painter it refers to.
    display::Painter::StateScope scope(painter, stage.transformationMatrix());
    stage.render(painter, 1);
}

}  // namespace platform::vector::classic
