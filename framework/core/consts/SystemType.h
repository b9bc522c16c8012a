#pragma once
// The platform kinds the framework tells apart (Emberlith::systemType).
#include <string_view>

namespace emberlith::core::consts {

struct SystemType {
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view DESKTOP = "desktop";
    static constexpr std::string_view UNDEFINED = "undefined";
};

}  // namespace emberlith::core::consts
