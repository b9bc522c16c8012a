/*
 * Checks how effects reach the Android extension: the bytes are decoded first, then copied to
 * storage under a name made from the id, and the file is opened there as a native sound. If the
 * copy fails, the packaged file is opened instead where the player was given one. Apart from the
 * pool test, which goes through a bundle because its players share one native sound, players are
 * loaded directly with bytes and the recorded calls compared.
 */
#include "framework/core/audio/SFXAndroid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/core/audio/SFXPool.h"
#include "platform/runtime/AppStorage.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Files.h"
#include "support/AudioHarness.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

namespace {

using platform::runtime::AppStorage;
using Calls = std::vector<std::string>;

class ClickPool : public AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::ClickPool";

protected:
    // Passing 3 makes this a pool of players, which the cast to SFXPool in the test relies on.
    void regAudio() override { regSFX("click", "/sounds/click.wav", 3); }
};

// A file that cannot be opened reads as an empty vector, which fails the comparison with real
// bytes.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class SFXAndroidTest : public ::testing::Test {
protected:
    AudioHarness h{"android"};
    const std::vector<std::uint8_t> tone = support::soundfix::wav(500);
    const AudioSource toneBytes = std::make_shared<const std::vector<std::uint8_t>>(tone);
    const std::string clickFile = AppStorage::nativePath("sounds/click");

    void SetUp() override { h.writeAsset("sounds/click.wav", tone); }
    // The sound itself comes from toneBytes; the path names the packaged file used when the
    // storage copy fails.
    std::shared_ptr<SFXAndroid> loadedClick() {
        auto click = SFXAndroid::create("/sounds/click.wav");
        click->load("click", toneBytes);
        return click;
    }
};

TEST_F(SFXAndroidTest, APoolCopiesItsSoundOnceAndItsPlayersShareOneNativeSound) {
    auto sounds = AudioBundle::get<ClickPool>();
    ASSERT_TRUE(h.complete(sounds->load()));
    // One loadSound for the whole pool: the players share the file and the native sound.
    EXPECT_EQ(h.ext().calls(), (Calls{"init(10)", "loadSound(" + quoted(clickFile) + ")"}));
    EXPECT_EQ(readFile(clickFile), tone);
    auto pool = std::static_pointer_cast<SFXPool>(sounds->getAudio("click"));
    for (const auto& player : pool->players())
        EXPECT_EQ(std::static_pointer_cast<SFXAndroid>(player)->soundID(), 1);

    sounds->unload();
    EXPECT_EQ(h.ext().callsOf("unloadSound"), (Calls{"unloadSound(1)"})) << "once, by the last player";
    pool->play();
    EXPECT_TRUE(h.ext().callsOf("playSound").empty()) << "no stale sound id";
    ASSERT_TRUE(h.complete(sounds->load()));
    // The record was not cleared, so this counts the load before the unload as well; init stays at
    // one call over both.
    EXPECT_EQ(h.ext().callsOf("loadSound").size(), 2u);
    EXPECT_EQ(h.ext().callsOf("init").size(), 1u);
}

TEST_F(SFXAndroidTest, APlayAndTheMixerMakeTheseCallsInOrder) {
    auto click = loadedClick();
    h.ext().clearCalls();
    click->play(0, 0.8);
    h.mixer().setSfxVolume(0.5);
    click->play(0, 0);  // stops, starts nothing
    click->play();
    click->unload();
    click->play();
    // playSound and unloadSound take the sound id, which stays 1, while setSoundVolume and
    // stopSound take the stream the play started. The second play that sounds opens stream 2,
    // hence stopSound(2) beside unloadSound(1). The final play after the unload adds nothing.
    EXPECT_EQ(h.ext().calls(), (Calls{"playSound(1, 0.8, 1, 0, 1)", "setSoundVolume(1, 0.5)", "stopSound(1)",
                                      "playSound(1, 0.5, 1, 0, 1)", "stopSound(2)", "unloadSound(1)"}));
}

TEST_F(SFXAndroidTest, ALoopingPlayRestartsEverySoundLengthAndCountsAfreshOnEveryPlay) {
    auto click = loadedClick();
    ASSERT_NEAR(click->lengthMs(), 500, 1);
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        h.ext().clearCalls();
        click->play(2);
        struct Step {
            double toMs;
            size_t starts;
        };
        double now = 0;
        // play(2) means one start and two repeats, so a 500 ms sound starts at 0, 500 and 1000 ms
        // and not again by 3000 ms.
        for (const Step& s : {Step{490, 1}, Step{510, 2}, Step{1010, 3}, Step{3000, 3}}) {
            h.advance(s.toMs - now);
            now = s.toMs;
            EXPECT_EQ(h.ext().callsOf("playSound").size(), s.starts) << "at " << s.toMs << " ms";
        }
        EXPECT_EQ(h.ext().callsOf("stopSound").size(), 2u) << "each restart stops the stream before";
        click->stop();
    }
}

TEST_F(SFXAndroidTest, TheStorageCopyIsRewrittenOnlyWhenItsSizeDiffers) {
    struct Case {
        const char* id;
        std::vector<std::uint8_t> before;  // empty: no file
        bool kept;
    };
    const Case cases[] = {
        {"fresh", {}, false},
        {"sameSize", std::vector<std::uint8_t>(tone.size(), 1), true},
        {"cutShort", std::vector<std::uint8_t>(10, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string rel = std::string("sounds/") + c.id;
        if (!c.before.empty()) {
            ASSERT_EQ(AppStorage::writeAll(rel, c.before), "");
        }
        auto player = SFXAndroid::create();
        player->load(c.id, toneBytes);
        // sameSize holds other bytes of equal length and is kept, which shows that the contents
        // are not compared; the 10 byte file is replaced.
        EXPECT_EQ(readFile(AppStorage::nativePath(rel)), c.kept ? c.before : tone);
        EXPECT_EQ(h.ext().callsOf("loadSound").back(),
                  "loadSound(" + quoted(AppStorage::nativePath(rel)) + ")");
    }
}

TEST_F(SFXAndroidTest, ACopyThatCannotBeWrittenIsLoggedAndThePackagedFileLoadedInstead) {
    platform::runtime::AtomicFile::failRenamesForTests(true);
    support::LogCapture log;
    auto click = loadedClick();
    EXPECT_TRUE(log.contains("Writing sound file error")) << log.text();
    const auto packaged = platform::runtime::Files::resolve("/sounds/click.wav");
    ASSERT_TRUE(packaged);
    EXPECT_EQ(h.ext().callsOf("loadSound"), (Calls{"loadSound(" + quoted(packaged->string()) + ")"}));
    // The failed write must leave no file under the final name.
    EXPECT_FALSE(std::filesystem::exists(clickFile));

    auto embedded = SFXAndroid::create();  // no packaged file to fall back to
    embedded->load("tone", toneBytes);
    embedded->play();
    EXPECT_EQ(h.ext().callsOf("loadSound").size(), 1u);
    EXPECT_TRUE(h.ext().callsOf("playSound").empty());
}

TEST_F(SFXAndroidTest, NoDataOrUndecodableBytesWriteAndLoadNothing) {
    struct Case {
        const char* id;
        AudioSource source;
        const char* logged;
    };
    const Case cases[] = {
        {"failedFile", AudioSource{}, nullptr},
        {"noise", std::make_shared<const std::vector<std::uint8_t>>(200, 9), "Decoding audio error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        support::LogCapture log;
        auto player = SFXAndroid::create();
        player->load(c.id, c.source);
        player->play();
        // Nothing is written for bytes that do not decode, so the decoding has to come before the
        // copy.
        EXPECT_FALSE(AppStorage::exists(std::string("sounds/") + c.id));
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        }
    }
    EXPECT_TRUE(h.ext().callsOf("loadSound").empty());
    EXPECT_TRUE(h.ext().callsOf("playSound").empty());
}

TEST(SFXAndroid, SoundIdsBecomeSafeStorageNames) {
    struct Case {
        const char* id;
        const char* name;
    };
    // A run of other characters turns into a single underscore, as :: does in the second case. The
    // name .. gets one in front, so it cannot point to the parent directory.
    for (const Case& c :
         {Case{"clickSound", "clickSound"}, Case{"tests.audio::Tone", "tests.audio_Tone"},
          Case{"../up", ".._up"}, Case{"..", "_.."}, Case{"", "_"}, Case{"a b/c:d", "a_b_c_d"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SFXAndroid::storageName(c.id), c.name);
    }
}

}  // namespace
}  // namespace emberlith::core::audio
