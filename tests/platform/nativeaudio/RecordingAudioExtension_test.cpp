#include "platform/nativeaudio/RecordingAudioExtension.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using namespace platform::nativeaudio;
using Calls = std::vector<std::string>;

TEST(RecordingAudioExtension, RecordsEveryCallAndAnswersFromItsScriptOrWithPositiveIds) {
    auto recorder = RecordingAudioExtension::install();
    auto ctx = ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
    // A scripted answer serves one call: the first playSound returns 7, and the second falls back
    // to the generated id 1, although loadSound has already handed out 1 and 2.
    recorder->script("playSound", std::int32_t{7});
    recorder->script("isMusicPlaying", true);

    EXPECT_EQ(ctx->call("init", {10}), ExtValue{});
    EXPECT_EQ(asInt(ctx->call("loadSound", {std::string("/data/sounds/click")})), 1);
    EXPECT_EQ(asInt(ctx->call("loadSound", {std::string("/data/sounds/tnt")})), 2);
    EXPECT_EQ(asInt(ctx->call("playSound", {1, 1.0, 1, 0, 1.0})), 7);
    EXPECT_EQ(asInt(ctx->call("playSound", {1, 0.5, 1, 0, 1.0})), 1);
    EXPECT_TRUE(asBool(ctx->call("isMusicPlaying", {1})));
    EXPECT_FALSE(asBool(ctx->call("isMusicPlaying", {1})));
    EXPECT_TRUE(asBool(ctx->call("unloadSound", {1})));
    // Whole doubles are written without a fraction, so a volume of 1.0 appears as 1 and looks just
    // like an int.
    EXPECT_EQ(recorder->calls(),
              (Calls{"init(10)", "loadSound(\"/data/sounds/click\")", "loadSound(\"/data/sounds/tnt\")",
                     "playSound(1, 1, 1, 0, 1)", "playSound(1, 0.5, 1, 0, 1)", "isMusicPlaying(1)",
                     "isMusicPlaying(1)", "unloadSound(1)"}));
    EXPECT_EQ(recorder->callsOf("loadSound").size(), 2u);
}

TEST(RecordingAudioExtension, AnUnknownCallOrWrongArgumentTypesGiveNoneAndALogLine) {
    auto recorder = RecordingAudioExtension::install();
    auto ctx = ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
    struct Case {
        const char* name;
        ExtArgs args;
        const char* logged;
    };
    // The rows cover an unknown name, a wrong type, too few arguments, an int where a bool is
    // needed, and a fractional stream id.
    const Case cases[] = {
        {"resumeSound", {1}, "unknown call \"resumeSound\""},
        {"loadSound", {5}, "wrong arguments for \"loadSound\": (5)"},
        {"playSound", {1, 1.0}, "wrong arguments for \"playSound\": (1, 1)"},
        {"playMusic", {1, 1.0, 1}, "wrong arguments for \"playMusic\": (1, 1, 1)"},
        {"stopSound", {1.5}, "wrong arguments for \"stopSound\": (1.5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row keeps an earlier row's message from satisfying this check.
        support::LogCapture log;
        EXPECT_EQ(ctx->call(c.name, c.args), ExtValue{});
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
    EXPECT_EQ(recorder->calls().size(), 5u) << "recorded all the same";
    EXPECT_EQ(asInt(ctx->call("stopSound", {2.0})), 0) << "an integral double is an int";
}
