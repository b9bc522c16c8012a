#include "framework/gaming/core/GameGlobals.h"

#include <stdexcept>

namespace corvath::gaming::core {

GameGlobals::Point GameGlobals::designSize() {
    if (!_designSize) throw std::logic_error("Design size is not set.");
    return *_designSize;
}

void GameGlobals::gp_internal::resetForTests() {
    _gameApplication = nullptr;
    _systemType = "undefined";
    _systemManager.reset();
    _stageSize = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    _contentScaleFactor = 1;
    _dpi = DEFAULT_DPI;
    _designDPI = DEFAULT_DPI;
    _designSize.reset();
    _defaultFrameRate = 0;
}

}  // namespace corvath::gaming::core
