/*
 * Runs a display tree on the GPU surface through four frame hooks: setup, touch, advance and draw.
 * The first start() asks for the context, and once the surface has it, setup() makes the root and
 * adds it to the stage. From then on queued pointers are processed as touches, the juggler
 * receives the time since the last advance, and render() clears the target and draws the stage.
 * stop() halts touches and the juggler but not drawing, which depends on the root and the context.
 */
#include "platform/display/GpuList.h"

#include "platform/display/GpuSurface.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"
#include "platform/runtime/LiveInstances.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/classic/Stage.h"

namespace platform::display {

namespace {
runtime::LiveInstances<GpuList>& lists() {
    static runtime::LiveInstances<GpuList> live;
    return live;
}
}  // namespace

GpuList::GpuList(RootFactory rootFactory, const Rect& viewport)
    : factory_(std::move(rootFactory)),
      viewport_(viewport),
      stage_(std::make_shared<Stage>(int(viewport.width), int(viewport.height))),
      juggler_(std::make_shared<Juggler>()),
      touches_(*stage_) {
    lists().add(this);
    runtime::Loop& loop = runtime::Loop::require();
    using runtime::FramePhase;
    setupHook_ = loop.onFrame(FramePhase::Setup, [this](const runtime::FrameContext&) { setup(); });
    // While stopped or without a context, touches are cleared each frame rather than left to
    // resume later.
    touchHook_ = loop.onFrame(FramePhase::Touch, [this](const runtime::FrameContext& f) {
        if (started_ && GpuSurface::instance().hasContext())
            touches_.process(double(f.nowMicros) / 1e6);
        else
            touches_.clear();
    });
    advanceHook_ =
        loop.onFrame(FramePhase::Advance, [this](const runtime::FrameContext& f) { advance(f.nowMicros); });
    drawHook_ = loop.onFrame(FramePhase::Draw, [this](const runtime::FrameContext&) { render(); });
    if (auto* rt = runtime::Runtime::currentOrNull()) {
        // Made only when a runtime exists, so the overlay may stay null.
        classicOverlay_ = std::make_shared<vector::classic::Sprite>();
        rt->stage().addChild(classicOverlay_);
    }
}

GpuList::~GpuList() {
    // Leaves the registry first, so current() no longer finds a list that is being destroyed.
    lists().remove(this);
    // The overlay belongs to this list and leaves the classic stage with it.
    if (classicOverlay_ && classicOverlay_->parent())
        classicOverlay_->parent()->removeChild(*classicOverlay_);
}

GpuList* GpuList::current() {
    return lists().newest();
}

void GpuList::start() {
    if (started_) return;
    started_ = true;
    // Without this, the time spent stopped would reach the juggler as one large step.
    lastAdvanceMicros_ = runtime::Loop::require().nowMicros();
    // Later starts keep the existing root and do not request the context again.
    if (!everStarted_) {
        everStarted_ = true;
        rootPending_ = true;
        GpuSurface::instance().requestContext();
    }
}

void GpuList::stop() {
    started_ = false;
    touches_.clear();
}

void GpuList::setup() {
    GpuSurface& surface = GpuSurface::instance();
    surface.processPending();  // in case no back end attached the surface's own step
    if (!rootPending_ || !surface.hasContext()) return;
    // Cleared before the factory runs, so a factory that throws is not tried again. "rootCreated"
    // is sent even when the factory gives no root.
    rootPending_ = false;
    root_ = factory_ ? factory_() : nullptr;
    if (root_) stage_->addChild(root_);
    dispatchEvent(Event("rootCreated"));
}

void GpuList::advance(std::int64_t nowMicros) {
    if (!started_) return;
    double dt = double(nowMicros - lastAdvanceMicros_) / 1e6;
    lastAdvanceMicros_ = nowMicros;
    juggler_->advanceTime(dt);
}

void GpuList::queuePointer(const TouchInput& input) {
    if (!started_ || !GpuSurface::instance().hasContext()) return;
    // Works on a copy moved into viewport space: with the viewport at (100, 50), a pointer at
    // (130, 70) becomes (30, 20).
    TouchInput local = input;
    local.x -= viewport_.x;
    local.y -= viewport_.y;
    touches_.enqueue(local);
}

bool GpuList::drawsFrame() const {
    return root_ && GpuSurface::instance().hasContext();
}

int GpuList::render() {
    GpuSurface& surface = GpuSurface::instance();
    RenderDevice* device = surface.device() ? surface.device() : RenderDevice::current();
    if (!device || !drawsFrame()) return 0;
    SDL_Renderer* r = device->renderer();
    uint32_t c = stage_->color();
    // A clip rectangle left on the renderer would crop the stage.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
    SDL_RenderClear(r);
    Painter painter(*device);
    // The stage's origin sits at the viewport's corner, while the clear above fills the whole
    // target.
    painter.setMatrix(Matrix::translation(viewport_.x, viewport_.y));
    Painter::StateScope scope(painter, stage_->transformationMatrix(), stage_->blendMode());
    stage_->render(painter, 1);
    painter.flush();
    return painter.drawCalls();
}

}  // namespace platform::display
