/*
 * Checks the calls that music players make on the Android extension, as recorded by the harness. A
 * load copies each track to storage under its id and opens that copy under a media number; later
 * calls name the track by that number. SetUp writes both assets and loads the bundle, so the tests
 * that look at later calls clear the record first.
 */
#include "framework/core/audio/MusicAndroid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/runtime/AppStorage.h"
#include "support/AudioHarness.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

namespace {

using platform::runtime::AppStorage;
using Calls = std::vector<std::string>;

class Tracks : public AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "tests.audio::Tracks";

protected:
    void regAudio() override {
        regMusic("menuMusic", "/sounds/menu_music.ogg");
        regMusic("gameMusic", "/sounds/game_music.ogg");
    }
};

class MusicAndroidTest : public ::testing::Test {
protected:
    AudioHarness h{"android"};
    // Built after the harness, because a bundle cannot be made before the root has started.
    std::shared_ptr<Tracks> tracks = AudioBundle::get<Tracks>();
    std::shared_ptr<IAudio> menu = tracks->getAudio("menuMusic");

    void SetUp() override {
        h.writeAsset("sounds/menu_music.ogg", support::soundfix::fixture("tone-100ms.ogg"));
        // These are WAV bytes under an .ogg name; the copy in storage must still match them byte
        // for byte.
        h.writeAsset("sounds/game_music.ogg", support::soundfix::wav(200));
        ASSERT_TRUE(h.complete(tracks->load()));
    }
    static std::string loadMusic(int media, const char* id) {
        return "loadMusic(" + std::to_string(media) + ", \"" +
               AppStorage::nativePath(std::string("sounds/") + id) + "\")";
    }
};

TEST_F(MusicAndroidTest, TwoTracksAreCopiedToTheirOwnFilesAndLoadedAsMediaOneAndTwo) {
    EXPECT_EQ(h.ext().callsOf("loadMusic"), (Calls{loadMusic(1, "menuMusic"), loadMusic(2, "gameMusic")}));
    EXPECT_EQ(AppStorage::readAll("sounds/menuMusic"), support::soundfix::fixture("tone-100ms.ogg"));
    EXPECT_EQ(AppStorage::readAll("sounds/gameMusic"), support::soundfix::wav(200));
}

TEST_F(MusicAndroidTest, AnUnloadedTrackIsSilentUntilItsReloadLoadsItAgainUnderTheSameMediaId) {
    h.ext().clearCalls();
    tracks->unload();
    menu->play();
    EXPECT_EQ(h.ext().calls(), (Calls{"stopMusic(1)", "unloadMusic(1)", "stopMusic(2)", "unloadMusic(2)"}));
    ASSERT_TRUE(h.complete(tracks->load()));
    EXPECT_EQ(h.ext().callsOf("loadMusic"), (Calls{loadMusic(1, "menuMusic"), loadMusic(2, "gameMusic")}));
}

TEST_F(MusicAndroidTest, PlaysLoopOnceOrWithoutEndAndFollowTheMusicMaster) {
    h.ext().clearCalls();
    menu->play(2147483647, 0.8);
    menu->play();
    h.mixer().setMusicVolume(0.5);
    h.mixer().setSfxVolume(0.1);
    // A count of 2147483647 turns into looping true and the default into false. The music master
    // reaches both tracks, also the one not played, and the effects master adds no call.
    EXPECT_EQ(h.ext().calls(),
              (Calls{"stopMusic(1)", "playMusic(1, 0.8, true)", "stopMusic(1)", "playMusic(1, 1, false)",
                     "setMusicVolume(1, 0.5)", "setMusicVolume(2, 0.5)"}));
}

TEST_F(MusicAndroidTest, APlayingTrackStopsOnDeactivationAndStartsAgainAtTheRestoredMaster) {
    h.mixer().setMusicVolume(0.7);
    menu->play(2147483647);
    h.ext().clearCalls();
    h.ext().script("isMusicPlaying", true);
    h.deactivate();
    EXPECT_EQ(h.ext().calls(), (Calls{"isMusicPlaying(1)", "stopMusic(1)", "isMusicPlaying(2)"}));
    h.ext().clearCalls();
    h.activate();
    // The loop request survives the pause, and 0.7 is the restored master, lower than the default
    // 1 the track was played at.
    EXPECT_EQ(h.ext().calls(), (Calls{"playMusic(1, 0.7, true)"}));
}

}  // namespace
}  // namespace emberlith::core::audio
