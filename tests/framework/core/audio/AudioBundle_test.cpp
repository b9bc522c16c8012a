/*
 * Exercises bundles from registration through load, play and unload, with the harness's recorded
 * sound calls showing what was really heard. Bundles of one class share the first instance made,
 * so players fetched from a temporary, a shared or a stack bundle are the same objects. A player
 * stays silent until its bundle has loaded and falls silent again on unload. Some tests set the
 * file latency and move time by hand to place an unload or a second load in the middle of reading.
 */
#include "framework/core/audio/AudioBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSounds.h"
#include "framework/core/assets/AssetState.h"
#include "framework/core/audio/MusicAndroid.h"
#include "framework/core/audio/MusicDefault.h"
#include "framework/core/audio/SFXAndroid.h"
#include "framework/core/audio/SFXDefault.h"
#include "framework/core/audio/SFXPool.h"
#include "platform/runtime/Files.h"
#include "support/LogCapture.h"

namespace emberlith::core::audio {
namespace {

// Files that cannot be read or decoded, and a class that is not a sound.
class BadSounds : public AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::BadSounds";

protected:
    void regAudio() override {
        regSFX("missing", "/sounds/missing.mp3");
        regSFX("broken", "/sounds/broken.mp3");
        // Registers a class that is no sound; it still gets a player, which the test can call play
        // on.
        regEmbededMusic(utils::classOf<NotASound>());
    }
};

class Silence : public AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::Silence";
};

// The callback shares ownership of the flag, so a completion that comes after the caller has
// dropped its copy still writes to a live bool.
std::shared_ptr<bool> doneFlag(const std::shared_ptr<async::Future>& future) {
    auto done = std::make_shared<bool>(false);
    future->then([done] { *done = true; });
    return done;
}

// Counts recorded lines such as "play click on 0 ..."; the space after the name keeps a longer
// name that begins the same way from matching.
size_t playsOf(AudioHarness& h, const std::string& name) {
    size_t n = 0;
    for (const auto& call : h.sound().calls())
        if (call.starts_with("play " + name + " ")) ++n;
    return n;
}

class AudioBundleTest : public ::testing::Test {
protected:
    AudioHarness h;
    void SetUp() override {
        GameSounds::registrations = 0;
        GameSounds::writeFiles(h);
    }
};

TEST_F(AudioBundleTest, EveryInstanceSharesTheFirstWhoseRegistrationsRunOnce) {
    support::LogCapture log;
    auto first = std::make_shared<GameSounds>();
    auto second = std::make_shared<GameSounds>();
    GameSounds onStack;
    const auto click = first->getAudio("click");  // first resolved, whatever the argument order
    EXPECT_EQ(second->getAudio("click"), click);
    EXPECT_EQ(onStack.getAudio("laser"), first->getAudio("laser"));
    EXPECT_EQ(AudioBundle::get<GameSounds>(), first);
    EXPECT_EQ(GameSounds::registrations, 1);
    EXPECT_EQ(onStack.name(), "tests.audio::GameSounds");

    EXPECT_NE(first->getAudio(utils::classOf<Tone>()), nullptr);
    EXPECT_EQ(first->getAudio("tests.audio::Tone"), nullptr) << "ids and classes never collide";
    EXPECT_EQ(first->getAudio("nothing"), nullptr);
    // Three instances exist, yet the duplicate id is reported once, because the registrations ran
    // once.
    EXPECT_EQ(log.count("Sound click is registered already"), 1) << log.text();
}

TEST_F(AudioBundleTest, PlayersSoundOnlyWhileTheBundleIsLoadedByItsAssetState) {
    // This pointer is taken before the load and used again after the load and the release, so a
    // player must change state in place rather than be replaced.
    auto click = GameSounds().getAudio("click");
    click->play();
    EXPECT_TRUE(h.sound().calls().empty());

    assets::AssetState menu("menu", {std::make_shared<GameSounds>()});
    ASSERT_TRUE(h.complete(menu.load()));
    click->play();
    GameSounds().getAudio(utils::classOf<Tone>())->play();
    EXPECT_EQ(playsOf(h, "click"), 1u);
    EXPECT_EQ(playsOf(h, "tests.audio::Tone"), 1u) << "an embedded sound plays under its class's name";

    menu.release();
    click->play();
    EXPECT_EQ(playsOf(h, "click"), 1u);
}

TEST_F(AudioBundleTest, LoadingReportsOneStepPerSound) {
    std::vector<double> ratios;
    auto load = AudioBundle::get<GameSounds>()->load();
    load->progress([&](double ratio) { ratios.push_back(ratio); });
    ASSERT_TRUE(h.complete(load));
    // Four steps give 1/4, 2/4 and 3/4; the last step shows as the completion and not as a ratio
    // of 1.
    EXPECT_EQ(ratios, (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST_F(AudioBundleTest, ASecondLoadDuringALoadCompletesWithItAndALoadedOrEmptyBundleOnTheNextFrame) {
    auto sounds = AudioBundle::get<GameSounds>();
    platform::runtime::Files::setIoLatency(100);
    auto first = doneFlag(sounds->load());
    auto second = doneFlag(sounds->load());
    // With 100 ms per read nothing is ready at 50 ms; at 150 ms both waiters have been told.
    h.advance(50);
    EXPECT_FALSE(*second) << "it must not complete before the sounds are ready";
    h.advance(100);
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);

    const std::shared_ptr<AudioBundle> loadedOrEmpty[] = {sounds, AudioBundle::get<Silence>()};
    for (const auto& bundle : loadedOrEmpty) {
        auto again = doneFlag(bundle->load());
        // The 100 ms latency is still set, so finishing within 16 ms shows that no file read was
        // waited for.
        h.advance(16);
        EXPECT_TRUE(*again) << bundle->name();
    }
}

TEST_F(AudioBundleTest, AnUnloadDuringALoadIsNotUndoneByReadsStillInFlight) {
    auto sounds = AudioBundle::get<GameSounds>();
    auto click = sounds->getAudio("click");
    platform::runtime::Files::setIoLatency(100);
    auto abandoned = doneFlag(sounds->load());
    h.advance(20);  // every read has started
    sounds->unload();
    // At 36 ms the reads, due after 100 ms, are still out, yet the waiter is released. The 200 ms
    // below let them arrive, and their bytes must not bring the unloaded sound back.
    h.advance(16);
    EXPECT_TRUE(*abandoned) << "its waiters go on";
    h.advance(200);
    click->play();
    EXPECT_EQ(playsOf(h, "click"), 0u);

    ASSERT_TRUE(h.complete(sounds->load()));
    click->play();
    EXPECT_EQ(playsOf(h, "click"), 1u);
}

TEST_F(AudioBundleTest, ALoadAfterAnUnloadReadsEveryFileAgain) {
    auto sounds = AudioBundle::get<GameSounds>();
    ASSERT_TRUE(h.complete(sounds->load()));
    sounds->unload();
    // Changing the files between the loads tells a fresh read from kept bytes: the removed click
    // falls silent, while the rewritten laser still plays.
    std::filesystem::remove(platform::runtime::Files::assetRoot() / "sounds/click.wav");
    h.writeAsset("sounds/laser.wav", support::soundfix::wav(50));
    support::LogCapture log;
    ASSERT_TRUE(h.complete(sounds->load()));
    EXPECT_TRUE(log.contains("Loading audio IO error: File not found")) << log.text();
    sounds->getAudio("click")->play();
    sounds->getAudio("laser")->play();
    EXPECT_EQ(playsOf(h, "click"), 0u);
    EXPECT_EQ(playsOf(h, "laser"), 1u);
}

TEST_F(AudioBundleTest, SoundsThatCannotBeReadOrDecodedAreLoggedAndStaySilentAndTheLoadCompletes) {
    // This file exists but holds 300 equal bytes that do not decode; missing.mp3 is not written at
    // all.
    h.writeAsset("sounds/broken.mp3", std::vector<std::uint8_t>(300, 0x42));
    support::LogCapture log;
    auto bad = AudioBundle::get<BadSounds>();
    ASSERT_TRUE(h.complete(bad->load()));
    struct Case {
        const char* id;
        const char* logged;
    };
    for (const Case& c : {Case{"missing", "Loading audio IO error: File not found"},
                          Case{"broken", "Decoding audio error: cannot decode sound broken"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        bad->getAudio(c.id)->play();
    }
    bad->getAudio(utils::classOf<NotASound>())->play();
    EXPECT_TRUE(log.contains("Embedded sound tests.audio::NotASound is not an EmbeddedSound"));
    EXPECT_TRUE(h.sound().calls().empty());
}

TEST(AudioBundle, TheSystemTypeChoosesNativeOrRuntimePlayers) {
    struct Case {
        const char* system;
        bool native;
    };
    for (const Case& c : {Case{"desktop", false}, Case{"web", false}, Case{"android", true}}) {
        SCOPED_TRACE(c.system);
        // Each case needs its own harness, as the system type is given when the harness is built
        // and the bundle's players are chosen from it.
        AudioHarness h(c.system);
        auto sounds = AudioBundle::get<GameSounds>();
        auto laser = std::dynamic_pointer_cast<SFXPool>(sounds->getAudio("laser"));
        ASSERT_NE(laser, nullptr);
        ASSERT_EQ(laser->players().size(), 2u);
        EXPECT_EQ(std::dynamic_pointer_cast<SFXAndroid>(laser->players()[1]) != nullptr, c.native);
        EXPECT_EQ(std::dynamic_pointer_cast<SFXDefault>(laser->players()[1]) != nullptr, !c.native);
        EXPECT_EQ(std::dynamic_pointer_cast<MusicAndroid>(sounds->getAudio("menuMusic")) != nullptr,
                  c.native);
        EXPECT_EQ(std::dynamic_pointer_cast<MusicDefault>(sounds->getAudio("menuMusic")) != nullptr,
                  !c.native);
    }
}

TEST(AudioBundle, ABundleMadeBeforeTheRootHasStartedThrows) {
    AudioHarness h("desktop", false);
    EXPECT_THROW(AudioBundle::get<GameSounds>(), std::logic_error);
}

}  // namespace
}  // namespace emberlith::core::audio
