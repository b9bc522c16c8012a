/*
 * Fills the static globals from the platform runtime and puts them back to their defaults.
 * preinitialize takes its values from the runtime's stage and device in one pass, then builds the
 * SystemManager from them; init later refreshes the stage size alone.
 */
#include "framework/gaming/core/GameGlobals.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "framework/core/utils/DeviceCaps.h"
#include "framework/gaming/consts/SystemType.h"
#include "framework/gaming/core/SystemManager.h"
#include "platform/runtime/Runtime.h"

namespace corvath::gaming::core {

using consts::SystemType;
using platform::runtime::Runtime;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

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
    // A rate of zero, below zero or NaN fails the comparison and is stored as 0. The cast drops
    // the fraction, so 59.94 becomes 59.
    _defaultFrameRate = frameRate > 0 ? static_cast<std::uint32_t>(frameRate) : 0;
    _gameApplication = app;
    _systemType = emberlith::core::utils::systemTypeOf(runtime.device());
    _dpi = emberlith::core::utils::screenDpiOf(runtime.device(), DEFAULT_DPI);
    // Must come after _systemType is set: the constructor reads it back through systemType() and,
    // seeing "undefined", would not listen for activation.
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
