#pragma once
// The device identity as the runtime reports it. The kind comes from
// PLATFORM_SYSTEM ("desktop", the default, "ios", "android" or "web"), so the
// mobile and web paths can be driven on a desktop:
//   kind     version()       playerType()
//   desktop  "LNX 1,0,0,0"   "Desktop"
//   ios      "IOS 1,0,0,0"   "Desktop"
//   android  "AND 1,0,0,0"   "Desktop"
//   web      "LNX 1,0,0,0"   "PlugIn"
// capabilityText() is URL-encoded pairs, DP never first:
// "OS=Linux&SR=<w>x<h>&DP=<dpi>&L=en"; PLATFORM_CAPS replaces it raw (to test a
// text without DP). dpi(): PLATFORM_DPI, else the display's diagonal DPI rounded
// when positive, else 160.
#include <string>
#include <string_view>

namespace platform::runtime {

enum class DeviceKind { Desktop, Ios, Android, Web };

struct DeviceOptions {
    DeviceKind kind = DeviceKind::Desktop;
    int dpi = 160;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string capsOverride = {};  // replaces capabilityText() when not empty
};

class Device {
public:
    static constexpr int kDefaultDpi = 160;

    explicit Device(DeviceOptions options) : o_(std::move(options)) {}
    // The environment's overrides over what the back end reports (displayDpi
    // NaN when unknown).
    static Device fromEnvironment(double displayDpi, int screenWidth, int screenHeight);
    // The running runtime's device, or one from the environment alone (valid
    // until the next call).
    static const Device& current();

    DeviceKind kind() const { return o_.kind; }
    int dpi() const { return o_.dpi; }
    std::string version() const;
    std::string playerType() const;
    std::string capabilityText() const;

    // "%XX" escapes decoded; invalid escapes and "+" are kept as they are.
    static std::string urlDecode(std::string_view text);
    static std::string urlEncode(std::string_view text);

private:
    DeviceOptions o_;
};

}  // namespace platform::runtime
