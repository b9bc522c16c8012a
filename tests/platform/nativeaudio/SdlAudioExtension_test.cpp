/*
 * Exercises the SDL-backed extension against a headless runtime whose audio device writes down
 * what it is asked to do. Files are put into application storage, loaded through the context,
 * played, and then checked both by the returned ids and by the device's call list. Time moves only
 * through the runtime's advance, so sounds end at predictable moments.
 */
#include "platform/nativeaudio/SdlAudioExtension.h"

#include <gtest/gtest.h>

#include "platform/runtime/AppStorage.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"

using namespace platform::nativeaudio;
using platform::runtime::AppStorage;
using platform::runtime::RecordingAudio;

namespace {
// Members initialise in declaration order: rt must come first because audio refers into it. The
// reference cast throws if the runtime is not using the recording device, so a wrong setup fails
// at once.
struct Fixture {
    support::HeadlessRuntime rt;
    RecordingAudio& audio = dynamic_cast<RecordingAudio&>(rt.runtime().audio());
    std::shared_ptr<ExtensionContext> ctx =
        ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
    // A 250 ms sound written to application storage; its native path.
    std::string store(const std::string& rel, double ms = 250) {
        auto bytes = support::soundfix::wav(ms);
        EXPECT_EQ(AppStorage::writeAll(rel, bytes), "");
        return AppStorage::nativePath(rel);
    }
};
}  // namespace

TEST(SdlAudioExtension, LoadsFromApplicationStorageOnlyWithIdsFromOne) {
    Fixture f;
    support::LogCapture log;
    EXPECT_EQ(asInt(f.ctx->call("loadSound", {f.store("sounds/click")})), 1);
    EXPECT_EQ(asInt(f.ctx->call("loadSound", {f.store("sounds/tnt")})), 2);
    const std::string outside = support::makeTempDir("elsewhere") + "/click";
    EXPECT_EQ(asInt(f.ctx->call("loadSound", {outside})), 0);
    // This path begins with the storage directory but climbs out of it, so comparing the prefix
    // alone would not be enough to reject it.
    EXPECT_EQ(asInt(f.ctx->call("loadSound", {AppStorage::nativePath("sounds") + "/../../escape"})), 0);
    EXPECT_EQ(asInt(f.ctx->call("loadSound", {AppStorage::nativePath("sounds/missing")})), 0);
    EXPECT_TRUE(log.contains("refused path outside application storage: " + outside));
    EXPECT_TRUE(asBool(f.ctx->call("unloadSound", {1})));
    // The first unload consumed the id, so a second one reports false and a later play returns 0.
    EXPECT_FALSE(asBool(f.ctx->call("unloadSound", {1})));
    EXPECT_EQ(asInt(f.ctx->call("playSound", {1, 1.0, 1, 0, 1.0})), 0) << "an unloaded sound plays nothing";
}

TEST(SdlAudioExtension, PlaysStreamsOnceAndStopsTheOldestBeyondTheLimit) {
    Fixture f;
    f.ctx->call("init", {2});
    auto id = f.ctx->call("loadSound", {f.store("sounds/click")});
    std::vector<std::int32_t> streams;
    // With a limit of two, the third play stops stream 1 and takes over its channel 0. The fourth
    // argument is 3 here, yet the device still gets loops 0.
    for (double v : {1.0, 0.5, 0.25}) streams.push_back(asInt(f.ctx->call("playSound", {id, v, 1, 3, 1.0})));
    EXPECT_EQ(streams, (std::vector<std::int32_t>{1, 2, 3}));
    // Callers name streams, the device names channels: stream 3 is on channel 0 and stream 2 on
    // channel 1. The unknown stream 99 leaves no trace in the list.
    f.ctx->call("setSoundVolume", {3, 0.75});
    f.ctx->call("stopSound", {2});
    f.ctx->call("stopSound", {99});
    EXPECT_EQ(
        f.audio.calls(),
        (std::vector<std::string>{
            "play " + AppStorage::nativePath("sounds/click") + " on 0 from 0 loops 0 volume 1",
            "play " + AppStorage::nativePath("sounds/click") + " on 1 from 0 loops 0 volume 0.5", "stop 0",
            "play " + AppStorage::nativePath("sounds/click") + " on 0 from 0 loops 0 volume 0.25",
            "volume 0 0.75", "stop 1"}));
    f.rt.advance(300);
    EXPECT_EQ(f.audio.activeChannels(), 0) << "played once, not looped";
}

TEST(SdlAudioExtension, PlaysMusicEndlesslyOrOnceAndTellsWhetherItPlays) {
    Fixture f;
    // Music ids are chosen by the caller, unlike sound ids, which loadSound returns.
    f.ctx->call("loadMusic", {1, f.store("sounds/menuMusic")});
    f.ctx->call("loadMusic", {2, f.store("sounds/gameMusic")});
    EXPECT_FALSE(asBool(f.ctx->call("isMusicPlaying", {1})));
    f.ctx->call("playMusic", {1, 0.5, true});
    f.ctx->call("playMusic", {2, 1.0, false});
    // Endless play is passed on as the largest 32-bit signed loop count.
    EXPECT_EQ(f.audio.calls().at(0).ends_with("loops 2147483647 volume 0.5"), true) << f.audio.calls().at(0);
    f.ctx->call("setMusicVolume", {1, 0.25});
    EXPECT_EQ(f.audio.calls().back(), "volume 0 0.25");
    // A second is four lengths of the 250 ms fixture, enough to end the single play while the
    // looping one goes on.
    f.rt.advance(1000);
    EXPECT_TRUE(asBool(f.ctx->call("isMusicPlaying", {1})));
    EXPECT_FALSE(asBool(f.ctx->call("isMusicPlaying", {2}))) << "a single play ended by itself";
    f.ctx->call("stopMusic", {1});
    EXPECT_FALSE(asBool(f.ctx->call("isMusicPlaying", {1})));
    f.ctx->call("playMusic", {1, 1.0, true});
    // Unloading while the music plays must also stop it, or its channel would stay active.
    f.ctx->call("unloadMusic", {1});
    EXPECT_FALSE(asBool(f.ctx->call("isMusicPlaying", {1})));
    EXPECT_EQ(f.audio.activeChannels(), 0);
    f.ctx->call("playMusic", {3, 1.0, true});  // never loaded: nothing
}
