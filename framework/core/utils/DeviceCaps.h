#pragma once
// The platform kind and the screen DPI as the runtime's device reports them.
// The framework root and the game UI framework's globals both keep a copy of
// these values; they read them here so the two can never disagree.
#include <string>

namespace platform::runtime {
class Device;
}

namespace emberlith::core::utils {

// "ios" or "android" when the version text names them, "desktop" for the
// desktop player type, else "web".
std::string systemTypeOf(const platform::runtime::Device& device);

// The number after the first "&DP=" of the URL-decoded capability text, up to
// the next "&". When that is missing, not a number or not positive, a warning
// is logged and defaultDpi is returned.
double screenDpiOf(const platform::runtime::Device& device, double defaultDpi);

}  // namespace emberlith::core::utils
