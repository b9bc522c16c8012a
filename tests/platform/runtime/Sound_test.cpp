/*
 * Follows a sound from bytes to playback. Sound::fromBytes() decodes at once and returns a sound
 * or an error text; Sound::load() reads an asset file and reports through callbacks on a later
 * turn of the loop; play() hands the sound to whichever audio back end is current. Bytes that do
 * not decode also leave a log line, which LogCapture lets the tests read.
 */
#include "platform/runtime/Sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/RecordingAudio.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/SoundFixtures.h"
#include "support/TestPaths.h"

using namespace platform::runtime;

TEST(Sound, DecodesWavMp3AndOggByTheirContent) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        double lengthMs, toleranceMs;
    };
    const Case cases[] = {
        {"a WAV named like an MP3", support::soundfix::wav(250), 250, 0.05},
        {"a WAV at another rate", support::soundfix::wav(500, 22050), 500, 0.05},
        {"an MP3", support::soundfix::fixture("tone-100ms.mp3"), 100, 60},  // the encoder pads
        {"an OGG", support::soundfix::fixture("tone-100ms.ogg"), 100, 5},
    };
    support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        // Each case gets the same .mp3 name, so only the bytes can tell the decoder which format
        // it has.
        auto decoded = Sound::fromBytes(c.bytes, "sound.mp3");
        ASSERT_NE(decoded.sound, nullptr) << decoded.error;
        EXPECT_NEAR(decoded.sound->lengthMs(), c.lengthMs, c.toleranceMs);
        EXPECT_EQ(decoded.sound->name(), "sound.mp3");
    }
    EXPECT_FALSE(log.contains("decoder")) << "MP3 and OGG decoders are present: " << log.text();
}

TEST(Sound, BytesThatDoNotDecodeGiveNoSoundAndALoggedErrorNamingThem) {
    support::LogCapture log;
    const std::vector<std::uint8_t> garbage(300, 0x42);
    auto bad = Sound::fromBytes(garbage, "sounds/broken.mp3");
    EXPECT_EQ(bad.sound, nullptr);
    EXPECT_TRUE(bad.error.starts_with("cannot decode sound sounds/broken.mp3")) << bad.error;
    EXPECT_TRUE(log.contains("cannot decode sound sounds/broken.mp3"));
    EXPECT_EQ(Sound::fromBytes({}, "empty").sound, nullptr);
}

TEST(Sound, AWavWhoseChunkClaimsMoreThanTheFileHoldsIsRefusedBeforeDecoding) {
    // The decoder would allocate the claimed size first: gigabytes from a few bytes.
    auto setLength = [](std::vector<std::uint8_t> bytes, size_t at, std::uint32_t length) {
        // Writes the length little-endian, as RIFF stores it: 0xC5000000 becomes the bytes 00 00
        // 00 C5. The vector is a copy, so tone stays intact for the other cases.
        for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(length >> (8 * i));
        return bytes;
    };
    const auto tone = support::soundfix::wav(10);  // fmt length at 16, data length at 40
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // The WAV is 926 bytes, a 44-byte header and 882 of samples. What is left is counted from the
    // end of a chunk's length field: 926 - 44 = 882 for the data chunk and 926 - 20 = 906 for the
    // format chunk. A single missing byte is enough to be refused.
    const Case cases[] = {
        {"samples claiming 3 GB", setLength(tone, 40, 0xC5000000u),
         "its \"data\" chunk claims 3305111552 bytes, 882 are left"},
        {"a format claiming 4 GB", setLength(tone, 16, 0xFFFFFFFFu),
         "its \"fmt \" chunk claims 4294967295 bytes, 906 are left"},
        {"samples one byte short", std::vector<std::uint8_t>(tone.begin(), tone.end() - 1),
         "its \"data\" chunk claims 882 bytes, 881 are left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture log;
        auto decoded = Sound::fromBytes(c.bytes, "bomb.wav");
        EXPECT_EQ(decoded.sound, nullptr);
        EXPECT_EQ(decoded.error, std::string("cannot decode sound bomb.wav: ") + c.error);
        EXPECT_TRUE(log.contains(decoded.error));
    }
}

TEST(Sound, LoadsAPackagedFileOnALaterTurnOrReportsWhyNot) {
    const std::string root = support::makeTempDir("assets");
    std::filesystem::create_directories(root + "/sounds");
    auto tone = support::soundfix::wav(100);
    // WAV data under an .mp3 name again. The temporary stream closes at the end of the statement,
    // so the file is complete before load() looks for it.
    std::ofstream(root + "/sounds/tone.mp3", std::ios::binary).write((const char*)tone.data(), tone.size());
    std::ofstream(root + "/sounds/noise.mp3") << "not a sound";
    // Makes the temporary directory the root in which paths such as /sounds/tone.mp3 are looked
    // up.
    support::ScopedEnv assets("PLATFORM_ASSET_ROOT", root.c_str());
    support::LogCapture log;
    VirtualLoop loop;

    struct Case {
        const char* path;
        const char* error;  // null: loads
    };
    const Case cases[] = {{"/sounds/tone.mp3", nullptr},
                          {"/sounds/missing.mp3", "File not found: /sounds/missing.mp3"},
                          {"/sounds/noise.mp3", "Decode error: /sounds/noise.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<Sound> sound;
        std::string error;
        bool done = false;
        // The handlers are attached after load() has been called, which works because the result
        // is delivered only when the loop runs.
        Sound::load(c.path)
            .onComplete([&](std::shared_ptr<Sound> s) { sound = s, done = true; })
            .onError([&](const std::string& e) { error = e, done = true; });
        EXPECT_FALSE(done) << "never inside the call";
        loop.advance(0);
        ASSERT_TRUE(done);
        if (c.error) {
            EXPECT_EQ(error, c.error);
        } else {
            ASSERT_NE(sound, nullptr) << error;
            EXPECT_NEAR(sound->lengthMs(), 100, 0.05);
        }
    }
    // The caller gets a short message with the path; the decoding error itself goes to the log.
    EXPECT_TRUE(log.contains("cannot decode sound /sounds/noise.mp3"));
}

TEST(Sound, AHeadlessRuntimePlaysIntoItsRecorder) {
    support::HeadlessRuntime rt;
    auto* recorder = dynamic_cast<RecordingAudio*>(&rt.runtime().audio());
    ASSERT_NE(recorder, nullptr);
    // play() takes no back end argument and uses the current one, so this must be the runtime's
    // recorder.
    EXPECT_EQ(AudioBackend::current(), recorder);
    auto sound = Sound::fromBytes(support::soundfix::wav(50), "beep").sound;
    ASSERT_NE(sound->play({.volume = 0.5}), nullptr);
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"play beep on 0 from 0 loops 0 volume 0.5"}));
}

TEST(Sound, WithoutAnAudioBackEndPlayingIsSilentAndLogged) {
    support::LogCapture log;
    auto sound = Sound::fromBytes(support::soundfix::wav(50), "beep").sound;
    ASSERT_NE(sound, nullptr);
    // Holds only if no earlier test left a back end in place; decoding above works without one.
    ASSERT_EQ(AudioBackend::current(), nullptr);
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_TRUE(log.contains("no audio back end; beep stays silent"));
}
