#include "framework/gaming/core/GameGlobals.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "framework/core/utils/Log.h"
#include "framework/gaming/consts/SystemType.h"
#include "framework/gaming/core/SystemManager.h"
#include "platform/runtime/Runtime.h"

namespace corvath::gaming::core {

using consts::SystemType;
using emberlith::core::utils::Log;
using platform::runtime::Device;
using platform::runtime::Runtime;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string_view systemTypeOf(const Device& device) {
    const auto version = device.version();
    if (version.find("IOS") != std::string::npos) return SystemType::IOS;
    if (version.find("AND") != std::string::npos) return SystemType::ANDROID;
    if (device.playerType() == "Desktop") return SystemType::DESKTOP;
    return SystemType::WEB;
}

// The "DP" field of the capability text (URL-encoded "key=value" fields joined
// by "&"), when it is a positive number; else the default. Fields are split
// before decoding, so an encoded "&" inside a value cannot start a field.
double dpiOf(const Device& device) {
    const std::string caps = device.capabilityText();
    std::string_view rest = caps;
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto eq = field.find('=');
        if (eq == std::string_view::npos || Device::urlDecode(field.substr(0, eq)) != "DP") continue;
        const std::string value = Device::urlDecode(field.substr(eq + 1));
        char* parsed = nullptr;
        const double dpi = std::strtod(value.c_str(), &parsed);
        if (!value.empty() && *parsed == '\0' && std::isfinite(dpi) && dpi > 0) return dpi;
        break;
    }
    Log::warn("No usable screen DPI in the capability text; using {0}", GameGlobals::DEFAULT_DPI);
    return GameGlobals::DEFAULT_DPI;
}

GameGlobals::Point stageSizeNow() {
    const auto& stage = Runtime::current().stage();
    return {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

}  // namespace

GameGlobals::Point GameGlobals::designSize() {
    if (!_designSize) throw std::logic_error("Design size is not set.");
    return *_designSize;
}

void GameGlobals::gp_internal::preinitialize(GameApplication* app) {
    auto& runtime = Runtime::current();
    _stageSize = stageSizeNow();
    const double frameRate = runtime.stage().frameRate();
    _defaultFrameRate = frameRate > 0 ? static_cast<std::uint32_t>(frameRate) : 0;
    _gameApplication = app;
    _systemType = std::string(systemTypeOf(runtime.device()));
    _dpi = dpiOf(runtime.device());
    _systemManager = std::make_shared<SystemManager>(app);
}

void GameGlobals::gp_internal::init(GameApplication*) {
    _stageSize = stageSizeNow();
}

void GameGlobals::gp_internal::resetForTests() {
    _gameApplication = nullptr;
    _systemType = std::string(SystemType::UNDEFINED);
    _systemManager.reset();
    _stageSize = {NaN, NaN};
    _contentScaleFactor = 1;
    _dpi = DEFAULT_DPI;
    _designDPI = DEFAULT_DPI;
    _designSize.reset();
    _defaultFrameRate = 0;
}

}  // namespace corvath::gaming::core
