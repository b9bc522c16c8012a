/*
 * Joins a back end, a loop, a stage and an application into one running program, and serves as the
 * loop's event source. On each iteration the loop calls pumpEvents(), which puts back end events
 * and injected ones in one list and passes each to handle(), where the event's type picks the
 * route: pointer handlers, the stage, the activation state or the render reset handlers.
 * Activation changes leave through fanOut(). The constructor hooks this object into the loop and
 * the browser opener, and the destructor undoes that before it releases the application and stage.
 */
#include "platform/runtime/Runtime.h"

#include <stdexcept>
#include <utility>

#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/LiveInstances.h"
#include "platform/runtime/RealLoop.h"
#include "platform/runtime/SdlWindowBackend.h"
#include "platform/runtime/Trace.h"
#include "platform/vector/classic/Broadcast.h"
#include "platform/vector/classic/ClassicLayer.h"

namespace platform::runtime {

using vector::classic::Broadcast;

namespace {
LiveInstances<Runtime>& runtimes() {
    static LiveInstances<Runtime> live;
    return live;
}
}  // namespace

// audio_, device_ and application_ are built from backend_ or loop_. Members are initialised in
// declaration order, so those two must be declared before them.
Runtime::Runtime(std::unique_ptr<Backend> backend, std::unique_ptr<Loop> loop)
    : backend_(std::move(backend)),
      loop_(std::move(loop)),
      audio_(backend_->createAudio(*loop_)),
      device_(Device::fromEnvironment(backend_->displayDpi(), backend_->screenSize().width,
                                      backend_->screenSize().height)),
      activation_(Activation::followFocusFromEnvironment()),
      application_(std::make_unique<Application>(*loop_)) {
    const auto size = backend_->stageSize();
    stage_ = std::make_shared<vector::classic::Stage>(*loop_,
                                                      vector::classic::StageOptions{size.width, size.height});
    previousOpener_ = Browser::setOpener(backend_->browserOpener());
    loop_->setEventSource(this);
    enterFrame_ = loop_->onFrame(FramePhase::EnterFrame,
                                 [](const FrameContext&) { Broadcast::dispatch(Broadcast::ENTER_FRAME); });
    classic_ = std::make_unique<vector::classic::ClassicLayer>(*this);
    // Added last, so current() names this runtime only once it is fully built, and a constructor
    // that throws leaves no dangling entry.
    runtimes().add(this);
}

Runtime::~Runtime() {
    // Taken off the list first, so current() does not return this object while it is being torn
    // down.
    runtimes().remove(this);
    loop_->setEventSource(nullptr);
    enterFrame_.reset();
    classic_.reset();
    Browser::setOpener(std::move(previousOpener_));
    // The display list goes first: its timers and listeners may still reach the loop.
    app_.reset();
    stage_.reset();
}

std::unique_ptr<Runtime> Runtime::createDesktop() {
    auto backend = SdlWindowBackend::create();
    // No window back end means no runtime; the caller must check for null.
    if (!backend) return nullptr;
    return std::make_unique<Runtime>(std::move(backend), std::make_unique<RealLoop>());
}

Runtime& Runtime::current() {
    Runtime* runtime = runtimes().newest();
    if (!runtime) throw std::logic_error("No runtime");
    return *runtime;
}

Runtime* Runtime::currentOrNull() {
    return runtimes().newest();
}

void Runtime::start(const ApplicationFactory& factory) {
    // Only a successful start blocks another: if the factory throws or returns null, app_ stays
    // empty and start() may be called again.
    if (app_) throw std::logic_error("Runtime already started");
    app_ = factory();
    if (!app_) throw std::logic_error("The application factory made nothing");
    stage_->addChildAt(app_, 0);
}

int Runtime::run(const ApplicationFactory& factory) {
    start(factory);
    return loop_->run();
}

Subscription Runtime::addPointerHandler(InputLayer layer, PointerHandler handler) {
    return pointerHandlers_[static_cast<int>(layer)].add(std::move(handler));
}

Subscription Runtime::onRenderReset(RenderResetHandler handler) {
    return renderResetHandlers_.add(std::move(handler));
}

// Injected input only waits here; it takes effect at the next pumpEvents(), after the back end's
// own events.
void Runtime::injectPointer(PointerInput input) {
    injected_.emplace_back(input);
}
void Runtime::injectKey(std::int32_t keyCode) {
    injected_.emplace_back(KeyInput{keyCode});
}
void Runtime::simulateDeactivate() {
    injected_.emplace_back(LifecycleSignal::Background);
}
void Runtime::simulateActivate() {
    injected_.emplace_back(LifecycleSignal::Foreground);
}
void Runtime::resizeStage(int width, int height) {
    // The true marks a request, which handle() passes to the back end instead of taking the size
    // as already in force.
    injected_.emplace_back(ResizeInput{width, height, true});
}
void Runtime::simulateRenderReset(RenderReset kind) {
    injected_.emplace_back(kind);
}
void Runtime::simulateQuit() {
    injected_.emplace_back(QuitInput{});
}

void Runtime::pumpEvents() {
    std::vector<BackendEvent> events;
    backend_->pollEvents(events);
    events.insert(events.end(), std::make_move_iterator(injected_.begin()),
                  std::make_move_iterator(injected_.end()));
    // Emptied before any event is handled, so input injected by a handler waits for the next pump
    // and cannot disturb the list being walked.
    injected_.clear();
    for (size_t i = 0; i < events.size(); ++i) {
        if (loop_->exiting()) return;
        loop_->runUnit("input event", [&] { handle(events[i]); });
    }
}

void Runtime::handle(const BackendEvent& event) {
    std::visit(
        [this](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, PointerInput>) {
                handlePointer(e);
            } else if constexpr (std::is_same_v<T, KeyInput>) {
                stage_->dispatchEvent(KeyboardEvent(e.keyCode));
            } else if constexpr (std::is_same_v<T, LifecycleSignal>) {
                handleLifecycle(e);
            } else if constexpr (std::is_same_v<T, ResizeInput>) {
                // For a request, the stage takes the size the back end returns, which need not be
                // the one asked for.
                const auto size =
                    e.request ? backend_->resizeStage({e.width, e.height}) : PixelSize{e.width, e.height};
                stage_->resize(size.width, size.height);
            } else if constexpr (std::is_same_v<T, RenderReset>) {
                renderResetHandlers_.forEach([&](const RenderResetHandler& h) { h(e); });
            } else if constexpr (std::is_same_v<T, QuitInput>) {
                // Listeners hear of the deactivation before the loop ends. If the state was
                // already inactive, apply() reports no change and nothing is sent twice.
                if (activation_.apply(LifecycleSignal::Background)) fanOut(false);
                loop_->exit(0);
            }
        },
        event);
}

void Runtime::handlePointer(PointerInput input) {
    // Replaces whatever time the input carried, so real and injected pointers share the loop's
    // clock: 1,500,000 us becomes 1.5.
    input.timestampSec = static_cast<double>(loop_->nowMicros()) / 1e6;
    for (auto& layer : pointerHandlers_)
        if (layer.forEach([&](const PointerHandler& h) { return h(input); })) return;
}

void Runtime::handleLifecycle(LifecycleSignal signal) {
    if (auto changed = activation_.apply(signal)) fanOut(*changed);
}

void Runtime::fanOut(bool active) {
    // Set before anything is sent, so listeners already read the new state.
    application_->active_ = active;
    auto toApplication = [this, active] {
        loop_->runUnit(active ? "activate" : "deactivate", [&] {
            application_->dispatchEvent(
                events::Event(active ? Application::ACTIVATE : Application::DEACTIVATE));
        });
    };
    // The application hears of a deactivation before the broadcast and of an activation after it,
    // so its active period lies inside that of the broadcast's listeners.
    if (!active) toApplication();
    Broadcast::dispatch(active ? Broadcast::ACTIVATE : Broadcast::DEACTIVATE);
    if (active) toApplication();
}

}  // namespace platform::runtime
