/*
 * Works out the platform kind and screen DPI from text the device reports. Neither function keeps
 * state, and unrecognised input ends in "web" or the caller's default.
 */
#include "framework/core/utils/DeviceCaps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "framework/core/consts/SystemType.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Device.h"

namespace emberlith::core::utils {

using platform::runtime::Device;

std::string systemTypeOf(const Device& device) {
    const std::string version = device.version();
    // The version text is tested before the player type, so a version naming a mobile system wins
    // even over "Desktop". The match is case-sensitive.
    if (version.find("IOS") != std::string::npos) return std::string(consts::SystemType::IOS);
    if (version.find("AND") != std::string::npos) return std::string(consts::SystemType::ANDROID);
    if (device.playerType() == "Desktop") return std::string(consts::SystemType::DESKTOP);
    return std::string(consts::SystemType::WEB);
}

double screenDpiOf(const Device& device, double defaultDpi) {
    const std::string caps = Device::urlDecode(device.capabilityText());
    const size_t at = caps.find("&DP=");
    if (at != std::string::npos) {
        const size_t start = at + 4;
        // For "&DP=320&X=1", start is 4 and the next "&" is at 7, giving "320". Without a later
        // "&", npos minus start still exceeds the remaining length, so substr takes the rest.
        const std::string field = caps.substr(start, caps.find('&', start) - start);
        char* end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        // strtod accepts a numeric prefix, so whatever follows must be whitespace: "320 " passes,
        // "320dpi" falls back.
        const bool numeric = !field.empty() && end != field.c_str() &&
                             std::all_of(static_cast<const char*>(end), field.c_str() + field.size(),
                                         [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        if (numeric && value > 0 && value < 1e6) return value;
    }
    Log::warn("No usable screen DPI in the capability text; using {0}", defaultDpi);
    return defaultDpi;
}

}  // namespace emberlith::core::utils
