/*
 * Checks the life of the framework root: its start, the scales it derives from the stage, and what
 * it reads from the platform. Most tests build a Root helper, which holds a runtime with a clock
 * that moves only through advance, and then inspect r.root. Sizes and scales are NaN until the
 * start completes, so a test has to call start and advance the clock before it compares them.
 * Environment values must be set before the Root is made.
 */
#include "framework/core/Emberlith.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/audio/AudioMixer.h"
#include "platform/vector/classic/Sprite.h"
#include "support/FrameworkRoot.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace emberlith::core {
namespace {

using platform::vector::classic::Sprite;
using Root = support::FrameworkRoot;

TEST(Emberlith, StartCompletesNoEarlierThanOneSecondAfterProcessStart) {
    struct Case {
        const char* name;
        double startAtMs;
        double completesAtMs;
    };
    // Frames are 15.625 ms apart. 1500 is exactly 96 frames, so fmod gives 0 and the expected time
    // is a whole frame later, 1515.625, not 1500 itself.
    const Case cases[] = {
        {"at 400 ms: 600 ms later by the wall clock", 400, 1000},
        {"at 1500 ms: on the next frame", 1500, 1500 + 15.625 - std::fmod(1500.0, 15.625)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root r;
        r.rt.advance(c.startAtMs);
        double completedAt = -1;
        r.root.start()->then([&] {
            // The mixer must already exist when the callback runs, though it is still absent right
            // after start() returns.
            completedAt = r.rt.loop().nowMs();
            EXPECT_TRUE(r.root.audioMixer());
        });
        EXPECT_TRUE(std::isnan(r.root.stageWidth()));
        EXPECT_TRUE(std::isnan(r.root._textureScale));
        EXPECT_FALSE(r.root.audioMixer());
        // Stops 0.001 ms short of the expected time, for the first case after 599.999 ms, so that
        // a start completing too early is noticed.
        r.rt.advance(c.completesAtMs - c.startAtMs - 0.001);
        EXPECT_EQ(completedAt, -1);
        r.rt.advance(0.001);
        EXPECT_DOUBLE_EQ(completedAt, c.completesAtMs);
        // A root starts once; a second start() throws, even after the first has completed.
        EXPECT_THROW(r.root.start(), std::logic_error);
    }
}

TEST(Emberlith, ScalesFollowTheStageAgainstTheDesignSize) {
    struct Case {
        int width, height;
        double contentScale, textureScale;
    };
    // The rows fit a design size of 768x1024 and the larger of the two ratios. For 480x800 these
    // are 0.625 and 0.78125, so the texture scale is 0.78125 and the content scale stays at 1. For
    // 1536x2048 the ratio is 2: the content scale becomes 1/2 and the texture scale stops at 1.
    const Case cases[] = {
        {768, 1024, 1, 1},
        {480, 800, 1, 0.78125},
        {320, 480, 1, 0.46875},
        {1536, 2048, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Root r({.width = c.width, .height = c.height});
        r.root.start();
        r.rt.advance(1000);
        EXPECT_EQ(r.root.stageWidth(), c.width);
        EXPECT_EQ(r.root.stageHeight(), c.height);
        EXPECT_EQ(r.root.contentScale(), c.contentScale);
        EXPECT_EQ(r.root._textureScale, c.textureScale);
    }
}

TEST(Emberlith, AResizeAfterTheStartRecomputesTheScales) {
    Root r({.width = 1536, .height = 2048});
    r.rt.runtime().resizeStage(480, 800);  // before the start completes: still NaN
    r.rt.advance(1);
    EXPECT_TRUE(std::isnan(r.root.contentScale()));
    r.root.start();
    r.rt.advance(1000);
    // The start used the resized stage: 800/1024 is 0.78125, while the 1536x2048 given at
    // construction would have left 1.
    EXPECT_EQ(r.root._textureScale, 0.78125);
    r.rt.runtime().resizeStage(1536, 2048);
    r.rt.advance(1);
    EXPECT_EQ(r.root.contentScale(), 0.5);
    EXPECT_EQ(r.root.stageWidth(), 1536);
}

TEST(Emberlith, SizesBeforeTheDesignSizeIsSetAreAProgrammingError) {
    support::HeadlessRuntime rt;
    auto app = rt.start<Sprite>();
    // Built directly on a plain runtime instead of through the Root helper, so that no design size
    // is set.
    Emberlith root(*app);
    root.start();
    try {
        // start() itself returns normally; the error comes out of advance, when the start
        // completes and the scales are needed.
        rt.advance(1000);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Design size is not set.");
    }
}

TEST(Emberlith, ReadsTheScreenDpiFromTheCapabilityText) {
    struct Case {
        const char* caps;
        double dpi;
        bool warned;
    };
    // A value that is missing, empty, not a number or negative falls back to 160 with a warning.
    const Case cases[] = {
        {"OS=Linux&DP=240&COL=color", 240, false},
        {"OS=Linux&SR=576x768&DP=320", 320, false},
        {"OS=Linux%26DP%3D200&L=en", 200, false},  // decoded first
        {"OS=Linux&SR=576x768&L=en", 160, true},
        {"OS=Linux&DP=&L=en", 160, true},
        {"OS=Linux&DP=abc", 160, true},
        {"OS=Linux&DP=-5", 160, true},
        {"DP=240&OS=Linux", 160, true},  // only a pair after "&" counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caps);
        // The environment and the log capture come first, so that both are in place when the Root
        // is made.
        support::ScopedEnv caps("PLATFORM_CAPS", c.caps);
        support::LogCapture log;
        Root r;
        EXPECT_EQ(r.root.dpi(), c.dpi);
        EXPECT_EQ(r.root.layoutContext()->dpi(), c.dpi);
        EXPECT_EQ(log.contains("[Emberlith]  WARN:  "), c.warned) << log.text();
    }
}

TEST(Emberlith, TellsThePlatformKindFromTheVersionAndPlayerType) {
    struct Case {
        const char* system;
        const char* type;
    };
    for (const Case& c :
         {Case{"ios", "ios"}, Case{"android", "android"}, Case{"desktop", "desktop"}, Case{"web", "web"}}) {
        SCOPED_TRACE(c.system);
        support::ScopedEnv kind("PLATFORM_SYSTEM", c.system);
        Root r;
        EXPECT_EQ(r.root.systemType(), c.type);
    }
}

TEST(Emberlith, CurrentIsTheLastRootMade) {
    Root r;
    EXPECT_EQ(Emberlith::current(), &r.root);
    {
        Emberlith second(*r.app);
        EXPECT_EQ(Emberlith::current(), &second);
    }
    // Destroying second hands the role back to the root made before it, so current() does not
    // dangle.
    EXPECT_EQ(Emberlith::current(), &r.root);
    EXPECT_EQ(Emberlith::version(), "1.1");
}

}  // namespace
}  // namespace emberlith::core
