#pragma once
// The platform kinds the game UI framework tells apart (GameGlobals::systemType).
// Activation and deactivation are followed only on IOS, ANDROID and DESKTOP.
#include <string_view>

namespace corvath::gaming::consts {

struct SystemType {
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view DESKTOP = "desktop";
    static constexpr std::string_view UNDEFINED = "undefined";
};

}  // namespace corvath::gaming::consts
