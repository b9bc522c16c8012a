/*
 * Checks what the process-wide globals take from the platform at startup: system kind, stage size,
 * frame rate, DPI and, once set, the design size. The environment is read while a GamingRuntime is
 * built, so each case sets its variable first. When the runtime is destroyed, the globals fall
 * back to their unset state.
 */
#include "framework/gaming/core/GameGlobals.h"

#include <gtest/gtest.h>

#include "framework/gaming/GamingRuntime.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace corvath::gaming::core {
namespace {

using test::GamingRuntime;

TEST(GameGlobals, PreinitializeReadsTheStageThePlatformKindAndMakesTheManager) {
    struct Case {
        const char* system;
        const char* type;
    };
    for (const Case& c :
         {Case{"desktop", "desktop"}, Case{"ios", "ios"}, Case{"android", "android"}, Case{"web", "web"}}) {
        SCOPED_TRACE(c.system);
        support::ScopedEnv kind("PLATFORM_SYSTEM", c.system);
        GamingRuntime rt;
        EXPECT_EQ(GameGlobals::systemType(), c.type);
        EXPECT_EQ(GameGlobals::stageSize(), (GameGlobals::Point{576, 768}));
        EXPECT_EQ(GameGlobals::defaultFrameRate(), 64u);
        EXPECT_NE(GameGlobals::systemManager(), nullptr);
        EXPECT_EQ(GameGlobals::dpi(), 160);
    }
    // The last runtime went out of scope with the loop body, so these checks see the globals after
    // their reset.
    EXPECT_EQ(GameGlobals::systemType(), "undefined");
    EXPECT_EQ(GameGlobals::systemManager(), nullptr);
}

TEST(GameGlobals, TheDpiIsTheCapabilityTextsDpFieldOr160) {
    struct Case {
        const char* caps;
        double dpi;
    };
    // The first pair that matches after decoding wins. The last text decodes to
    // "OS=a&DP=999&DP=240" and so gives 999. An empty, non-numeric or negative value counts as
    // missing.
    const Case cases[] = {
        {"OS=Linux&SR=576x768&DP=240&L=en", 240},
        {"OS=Linux&DP=326", 326},
        {"OS=Linux&DP=132.5", 132.5},
        {"DP=132.5&OS=Linux", 160},  // only a pair after "&" counts
        {"OS=Linux&SR=576x768&L=en", 160},
        {"OS=Linux&DP=&L=en", 160},
        {"OS=Linux&DP=high&L=en", 160},
        {"OS=Linux&DP=-3", 160},
        {"OS=a%26DP%3D999&DP=%32%34%30", 999},  // the text is decoded first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caps);
        support::ScopedEnv caps("PLATFORM_CAPS", c.caps);
        // Capture starts before the runtime, because the message is logged during its startup.
        support::LogCapture log;
        GamingRuntime rt;
        EXPECT_EQ(GameGlobals::dpi(), c.dpi);
        EXPECT_EQ(log.contains("No usable screen DPI in the capability text; using 160"), c.dpi == 160);
    }
}

TEST(GameGlobals, TheDesignSizeIsAnErrorUntilSetAndInitReadsTheStageAgain) {
    GamingRuntime rt;
    EXPECT_FALSE(GameGlobals::hasDesignSize());
    try {
        GameGlobals::designSize();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Design size is not set.");
    }
    GameGlobals::gp_internal::setDesignSize({768, 1024});
    EXPECT_EQ(GameGlobals::designSize(), (GameGlobals::Point{768, 1024}));

    rt.rt().runtime().resizeStage(400, 600);
    rt.rt().advance(0);
    // The globals hold a copy of the stage size. In this runtime the resize leaves that copy at
    // 576 until init reads the stage again.
    EXPECT_EQ(GameGlobals::stageSize().x, 576);
    GameGlobals::gp_internal::init(nullptr);
    EXPECT_EQ(GameGlobals::stageSize(), (GameGlobals::Point{400, 600}));
}

}  // namespace
}  // namespace corvath::gaming::core
