/*
 * Sets up the framework root in stages: construction reads the device and subscribes to stage
 * resizes, setLayoutContext() supplies the design size, and start() waits before it makes the
 * mixer and computes the first sizes. Later resizes go through the same computation. The design
 * size must be set before the wait ends, because the size update throws without it.
 */
#include "framework/core/Emberlith.h"

#include <stdexcept>

#include "framework/core/async/Completer.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/consts/SystemType.h"
#include "framework/core/utils/DeviceCaps.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/classic/DisplayObject.h"
#include "platform/vector/classic/Stage.h"

namespace emberlith::core {

using platform::runtime::Device;
using utils::Log;

namespace {

Emberlith*& newest() {
    static Emberlith* root = nullptr;
    return root;
}

platform::vector::classic::Stage& theStage() {
    return platform::runtime::Runtime::current().stage();
}

}  // namespace

// previous_ takes the old newest root in the initialiser list, before the body replaces it; read
// later, it would point to this root itself.
Emberlith::Emberlith(platform::vector::classic::DisplayObject& main) : _main(&main), previous_(newest()) {
    newest() = this;
    const Device& device = Device::current();
    _systemType = utils::systemTypeOf(device);
    _dpi = utils::screenDpiOf(device, DEFAULT_DPI);
    auto& stage = theStage();
    resize_ = platform::events::ScopedListener(
        stage, stage.addEventListener("resize", [this](platform::events::Event&) {
            // A resize before the first size update is skipped, so the sizes stay NaN and a
            // missing design size does not throw from the listener.
            if (sized_) updateSizes();
        }));
}

Emberlith::~Emberlith() {
    if (newest() == this) newest() = previous_;
}

Emberlith* Emberlith::current() {
    return newest();
}

std::shared_ptr<async::Future> Emberlith::start() {
    if (started_) throw std::logic_error("Emberlith is already started.");
    // Set before the wait begins, so a second start() throws even while the first is still
    // pending.
    started_ = true;
    _completer = std::make_shared<async::Completer>();
    auto future = _completer->future();
    const uint32_t t = platform::runtime::processMillis();
    // The delay is in seconds: at 400 ms since process start it is 0.6. The 1000.0 makes the
    // subtraction floating point.
    auto wait = t >= 1000 ? async::Future::nextFrame() : async::Future::delay((1000.0 - t) / 1000.0);
    // The wait can outlast the root. The weak pointer expires with alive_, and is tested before
    // any member is touched.
    wait->then([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        _audioMixer = std::make_shared<audio::AudioMixer>();
        // Set before updateSizes(), so if the stage is empty now, a later resize still fills in
        // the sizes. Completion comes last because callbacks may read the mixer and the scales.
        sized_ = true;
        updateSizes();
        _completer->complete();
    });
    return future;
}

// Does not recompute the scales; a new design size takes effect at the next size update.
void Emberlith::setLayoutContext(double designWidth, double designHeight, std::string vAlign,
                                 std::string hAlign) {
    _layoutContext = layouts::LayoutContext::withDesignSize(designWidth, designHeight, std::move(vAlign),
                                                            std::move(hAlign));
}

void Emberlith::updateSizes() {
    if (!_layoutContext) throw std::logic_error("Design size is not set.");
    const auto& stage = theStage();
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) return;  // a minimised window: keep the scales
    _stageWidth = stage.stageWidth();
    _stageHeight = stage.stageHeight();
    // For a 768 x 1024 design, a 1536 x 2048 stage gives r = 2, content scale 0.5 and texture
    // scale 1; a 384 x 512 stage gives r = 0.5, content scale 1 and texture scale 0.5.
    const double r =
        std::max(_stageWidth / _layoutContext->designWidth(), _stageHeight / _layoutContext->designHeight());
    _contentScale = 1 / std::max(1.0, r);
    _textureScale = std::min(1.0, r);
}

}  // namespace emberlith::core
