/*
 * Checks the texts by which a device describes itself: version and player type, the capability
 * string with its DPI, and the URL coding used in that string. Device::fromEnvironment combines
 * PLATFORM_ variables with the display values passed in. ScopedEnv sets or unsets a variable for
 * one scope, so the rows do not affect one another.
 */
#include "platform/runtime/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/ScopedEnv.h"

using namespace platform::runtime;

namespace {
// The kind as the framework detects it from the runtime's texts.
std::string detect(const Device& d) {
    // The version text is tested before the player type, so a mobile marker wins; "web" is what
    // remains when nothing matches.
    if (d.version().find("IOS") != std::string::npos) return "ios";
    if (d.version().find("AND") != std::string::npos) return "android";
    if (d.playerType() == "Desktop") return "desktop";
    return "web";
}
}  // namespace

TEST(Device, EachKindIsDetectedFromItsTexts) {
    for (const char* kind : {"desktop", "ios", "android", "web"}) {
        SCOPED_TRACE(kind);
        support::ScopedEnv env("PLATFORM_SYSTEM", kind);
        EXPECT_EQ(detect(Device::fromEnvironment(NAN, 1, 1)), kind);
    }
    support::ScopedEnv unset("PLATFORM_SYSTEM", nullptr);
    EXPECT_EQ(detect(Device::fromEnvironment(NAN, 1, 1)), "desktop");
}

TEST(Device, TheCapabilityTextCarriesTheDpiAfterOtherPairs) {
    support::ScopedEnv caps("PLATFORM_CAPS", nullptr);
    struct Case {
        const char* envDpi;
        double displayDpi;
        int dpi;
    };
    // PLATFORM_DPI wins when it is a usable number, so "240" beats 95.6. Otherwise the display
    // value is rounded, 95.6 to 96, and "-3" falls back to 101. When neither is usable, as with
    // "abc" and 0, the result is 160.
    for (auto c : {Case{nullptr, NAN, 160}, Case{nullptr, 95.6, 96}, Case{"240", 95.6, 240},
                   Case{"abc", 0, 160}, Case{"-3", 101, 101}}) {
        SCOPED_TRACE(c.envDpi ? c.envDpi : "unset");
        support::ScopedEnv env("PLATFORM_DPI", c.envDpi);
        const auto d = Device::fromEnvironment(c.displayDpi, 1920, 1080);
        EXPECT_EQ(d.dpi(), c.dpi);
        const auto text = Device::urlDecode(d.capabilityText());
        EXPECT_EQ(text.find("DP="), text.find("&DP=") + 1) << "DP is never first: " << text;
        // The separators on both sides pin down the whole number, so 96 could not pass as the
        // start of 960, and they require another pair after DP.
        EXPECT_NE(text.find("&DP=" + std::to_string(c.dpi) + "&"), std::string::npos) << text;
        EXPECT_NE(text.find("SR=1920x1080"), std::string::npos);
    }
    support::ScopedEnv raw("PLATFORM_CAPS", "OS=Linux&SR=1x1");
    // A given PLATFORM_CAPS is returned exactly as it stands, without encoding or an added DP
    // pair.
    EXPECT_EQ(Device::fromEnvironment(NAN, 1, 1).capabilityText(), "OS=Linux&SR=1x1");
}

TEST(Device, UrlDecodingKeepsWhatIsNotAValidEscape) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : {Case{"OS=iPhone%20OS", "OS=iPhone OS"}, Case{"a+b", "a+b"}, Case{"%2", "%2"},
                   Case{"%zz%41", "%zzA"}, Case{"100%", "100%"}, Case{"%3d%3D", "=="}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Device::urlDecode(c.in), c.out);
    }
    EXPECT_EQ(Device::urlDecode(Device::urlEncode("iPhone OS & more=1")), "iPhone OS & more=1");
}
