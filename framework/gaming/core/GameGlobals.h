#pragma once
// GameGlobals: the process-wide values of the game UI framework. The
// application shell fills them (through gp_internal) and every layout context,
// component and screen reads them. Nothing is reset during the process.
//
//   value               default      set by
//   gameApplication     null         preinitialize
//   systemType          "undefined"  preinitialize ("ios", "android", "desktop", "web")
//   systemManager       null         preinitialize (the one SystemManager)
//   stageSize           NaN x NaN    preinitialize, init, every stage resize
//   contentScaleFactor  1            the shell's setDesignSize and every resize
//   dpi                 160          preinitialize (the device's, else 160)
//   designDPI           160          the shell's setDesignDPI (the game sets 240)
//   designSize          unset        the shell's setDesignSize (the game sets 768 x 1024)
//   defaultFrameRate    0            preinitialize (the stage's frame rate)
//
// designSize() throws std::logic_error("Design size is not set.") while unset;
// hasDesignSize() asks without throwing.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"

namespace corvath::gaming::core {

class GameApplication;
class SystemManager;

class GameGlobals {
public:
    using Point = platform::display::Point;
    static constexpr double DEFAULT_DPI = 160;

    GameGlobals() = delete;

    static GameApplication* gameApplication() { return _gameApplication; }
    static const std::string& systemType() { return _systemType; }
    static SystemManager* systemManager() { return _systemManager.get(); }
    static Point stageSize() { return _stageSize; }
    static double contentScaleFactor() { return _contentScaleFactor; }
    static double dpi() { return _dpi; }
    static double designDPI() { return _designDPI; }
    static Point designSize();
    static bool hasDesignSize() { return _designSize.has_value(); }
    static std::uint32_t defaultFrameRate() { return _defaultFrameRate; }

    // Framework-internal: the shell writes the globals through these; game
    // code only reads.
    struct gp_internal {
        // Once, from the shell's constructor, before anything reads the
        // globals: stage size, default frame rate, the shell, the platform
        // kind, the DPI, and the one SystemManager. app is not owned and lives
        // for the process.
        static void preinitialize(GameApplication* app);
        // Reads the stage size again.
        static void init(GameApplication* app);
        static void setStageSize(Point size) { _stageSize = size; }
        static void setContentScaleFactor(double factor) { _contentScaleFactor = factor; }
        static void setDesignSize(Point size) { _designSize = size; }
        static void setDesignDPI(double dpi) { _designDPI = dpi; }
        // Back to the defaults (the system manager is dropped), for tests.
        static void resetForTests();
    };

private:
    static inline GameApplication* _gameApplication = nullptr;  // not owned
    static inline std::string _systemType = "undefined";
    static inline std::shared_ptr<SystemManager> _systemManager;
    static inline Point _stageSize{std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::quiet_NaN()};
    static inline double _contentScaleFactor = 1;
    static inline double _dpi = DEFAULT_DPI;
    static inline double _designDPI = DEFAULT_DPI;
    static inline std::optional<Point> _designSize;
    static inline std::uint32_t _defaultFrameRate = 0;
};

}  // namespace corvath::gaming::core
