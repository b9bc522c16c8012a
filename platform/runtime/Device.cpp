/*
 * Builds the device identity from environment variables laid over the values a back end reports,
 * and answers queries from those stored options. A running runtime supplies its own device;
 * otherwise one is rebuilt from the environment alone. The capability text is put together on
 * request, with its OS value passed through the URL encoder.
 */
#include "platform/runtime/Device.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {

// An unset variable and an empty one both give "", so callers treat them alike.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The match is exact and case-sensitive: "iOS" is logged as unknown and gives desktop.
DeviceKind kindFromEnvironment() {
    const auto v = env("PLATFORM_SYSTEM");
    if (v.empty() || v == "desktop") return DeviceKind::Desktop;
    if (v == "ios") return DeviceKind::Ios;
    if (v == "android") return DeviceKind::Android;
    if (v == "web") return DeviceKind::Web;
    trace("[platform] unknown PLATFORM_SYSTEM '" + v + "', using desktop");
    return DeviceKind::Desktop;
}

// A positive number, or nullopt (logged when the text is not empty).
std::optional<double> positiveNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so "160dpi" is ignored. strtod also accepts "nan" and
    // "inf", which the other two tests reject.
    if (*end == '\0' && v > 0 && std::isfinite(v)) return v;
    trace("[platform] ignoring PLATFORM_DPI '" + text + "'");
    return std::nullopt;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Device Device::fromEnvironment(double displayDpi, int screenWidth, int screenHeight) {
    DeviceOptions o{.kind = kindFromEnvironment(), .screenWidth = screenWidth, .screenHeight = screenHeight};
    // A NaN display value fails the second test, so the 160 from DeviceOptions stays.
    if (auto dpi = positiveNumber(env("PLATFORM_DPI")))
        o.dpi = static_cast<int>(std::lround(*dpi));
    else if (displayDpi > 0)
        o.dpi = static_cast<int>(std::lround(displayDpi));
    o.capsOverride = env("PLATFORM_CAPS");
    return Device(std::move(o));
}

const Device& Device::current() {
    if (auto* rt = Runtime::currentOrNull()) return rt->device();
    // Read again on every call, so a test that changes the environment sees it.
    static Device fallback(DeviceOptions{});
    // NAN and the zero sizes mean no display is known: without overrides the text holds SR=0x0 and
    // DP=160.
    fallback = fromEnvironment(NAN, 0, 0);
    return fallback;
}

std::string Device::version() const {
    switch (o_.kind) {
        case DeviceKind::Ios:
            return "IOS 1,0,0,0";
        case DeviceKind::Android:
            return "AND 1,0,0,0";
        default:
            return "LNX 1,0,0,0";
    }
}

std::string Device::playerType() const {
    return o_.kind == DeviceKind::Web ? "PlugIn" : "Desktop";
}

std::string Device::capabilityText() const {
    if (!o_.capsOverride.empty()) return o_.capsOverride;
    const std::string os = o_.kind == DeviceKind::Ios ? "iPhone OS" : "Linux";
    // Only the OS value needs encoding: "iPhone OS" becomes "iPhone%20OS", while the separators
    // stay literal.
    return "OS=" + urlEncode(os) + "&SR=" + std::to_string(o_.screenWidth) + "x" +
           std::to_string(o_.screenHeight) + "&DP=" + std::to_string(o_.dpi) + "&L=en";
}

std::string Device::urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the '%', so the one in "%4" is copied as it is. "%41" gives 4
        // * 16 + 1 = 65, 'A', and the extra step of 2 skips both digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Device::urlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and c >> 4 must be an index from
    // 0 to 15. A space, 0x20, becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace platform::runtime
