/*
 * Creates contexts from an id and type pair and checks which extension answers behind them, then
 * checks how loosely typed values convert. A context is bound to the extension in force when it is
 * created, which is how a recorder can stand in for the real audio.
 */
#include "platform/nativeaudio/ExtensionContext.h"

#include <gtest/gtest.h>

#include "platform/nativeaudio/RecordingAudioExtension.h"
#include "platform/nativeaudio/SdlAudioExtension.h"

using namespace platform::nativeaudio;

TEST(ExtensionContext, IsMadeOnlyForARegisteredPairAndTheAudioPairAnswersFromTheStart) {
    EXPECT_EQ(ExtensionContext::create("com.example.Other", "audioInterface"), nullptr);
    EXPECT_EQ(ExtensionContext::create(ExtensionContext::AUDIO_EXTENSION_ID, "other"), nullptr);
    auto ctx =
        ExtensionContext::create(ExtensionContext::AUDIO_EXTENSION_ID, ExtensionContext::AUDIO_CONTEXT_TYPE);
    ASSERT_NE(ctx, nullptr);
    EXPECT_NE(dynamic_cast<SdlAudioExtension*>(&ctx->extension()), nullptr);
    {
        // Installation lasts as long as the returned handle, so the context made after this block
        // gets the SDL extension again.
        auto recorder = RecordingAudioExtension::install();
        auto recorded = ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
        EXPECT_EQ(&recorded->extension(), &*recorder);
    }
    auto restored = ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
    EXPECT_NE(dynamic_cast<SdlAudioExtension*>(&restored->extension()), nullptr);
}

TEST(ExtensionContext, ConvertsValuesTheWayCallersReadThem) {
    struct Case {
        ExtValue value;
        std::int32_t asInt;
        bool asBool;
        const char* text;
    };
    // Conversions are strict about kind: only a real bool reads as true, so 7 gives false, and
    // true gives 0 as an int. Doubles lose their fraction, 0.5 becoming 0, and strings are
    // described with their quotes.
    const Case cases[] = {{std::monostate{}, 0, false, "none"},
                          {true, 0, true, "true"},
                          {std::int32_t{7}, 7, false, "7"},
                          {3.0, 3, false, "3"},
                          {0.5, 0, false, "0.5"},
                          {std::string("a"), 0, false, "\"a\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(asInt(c.value), c.asInt);
        EXPECT_EQ(asBool(c.value), c.asBool);
        EXPECT_EQ(describe(c.value), c.text);
    }
}
