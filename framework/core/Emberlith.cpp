#include "framework/core/Emberlith.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "framework/core/async/Completer.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/consts/SystemType.h"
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

std::string systemTypeOf(const Device& device) {
    const std::string version = device.version();
    if (version.find("IOS") != std::string::npos) return std::string(consts::SystemType::IOS);
    if (version.find("AND") != std::string::npos) return std::string(consts::SystemType::ANDROID);
    if (device.playerType() == "Desktop") return std::string(consts::SystemType::DESKTOP);
    return std::string(consts::SystemType::WEB);
}

// The number after the first "&DP=" of the decoded capability text, up to the
// next "&"; the default DPI when it is missing, not a number or not positive.
double dpiOf(const Device& device) {
    const std::string caps = Device::urlDecode(device.capabilityText());
    const size_t at = caps.find("&DP=");
    if (at != std::string::npos) {
        const size_t start = at + 4;
        const std::string field = caps.substr(start, caps.find('&', start) - start);
        char* end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        const bool numeric = !field.empty() && end != field.c_str() &&
                             std::all_of(static_cast<const char*>(end), field.c_str() + field.size(),
                                         [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        if (numeric && value > 0 && value < 1e6) return value;
    }
    Log::warn("No usable screen DPI in the capability text; using {0}", Emberlith::DEFAULT_DPI);
    return Emberlith::DEFAULT_DPI;
}

platform::vector::classic::Stage& theStage() {
    return platform::runtime::Runtime::current().stage();
}

}  // namespace

Emberlith::Emberlith(platform::vector::classic::DisplayObject& main) : _main(&main), previous_(newest()) {
    newest() = this;
    const Device& device = Device::current();
    _systemType = systemTypeOf(device);
    _dpi = dpiOf(device);
    auto& stage = theStage();
    resize_ = platform::events::ScopedListener(
        stage, stage.addEventListener("resize", [this](platform::events::Event&) {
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
    started_ = true;
    _completer = std::make_shared<async::Completer>();
    auto future = _completer->future();
    const uint32_t t = platform::runtime::processMillis();
    auto wait = t >= 1000 ? async::Future::nextFrame() : async::Future::delay((1000.0 - t) / 1000.0);
    wait->then([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        _audioMixer = std::make_shared<audio::AudioMixer>();
        sized_ = true;
        updateSizes();
        _completer->complete();
    });
    return future;
}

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
    const double r =
        std::max(_stageWidth / _layoutContext->designWidth(), _stageHeight / _layoutContext->designHeight());
    _contentScale = 1 / std::max(1.0, r);
    _textureScale = std::min(1.0, r);
}

}  // namespace emberlith::core
