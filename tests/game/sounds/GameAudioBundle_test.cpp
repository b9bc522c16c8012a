/*
 * Checks the packaged sounds in two ways. The first tests decode the files directly and measure
 * their samples: length, loudness, silent ends and a smooth music loop. The others build an
 * AudioHarness, complete the load of a GameAudioBundle on it and then read the harness's record of
 * play calls or the players themselves. They cover both sources of music: embedded classes by
 * default and packaged files on Android.
 */
#include "game/sounds/GameAudioBundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "framework/core/audio/MusicAndroid.h"
#include "framework/core/utils/ClassInfo.h"
#include "game/sounds/GameMusicLodexClass.h"
#include "game/sounds/MenuMusicLodexClass.h"
#include "platform/runtime/AppStorage.h"
#include "platform/runtime/Sound.h"
#include "support/AudioHarness.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"
#include "support/TestPaths.h"

namespace corvath::games::brambletap::sounds {
namespace {

using emberlith::core::utils::classOf;
using platform::runtime::Sound;

// Each packaged sound with the length its use asks for (decoders may add a
// few tens of milliseconds of silence around an MP3).
struct Packaged {
    const char* file;
    double minMs, maxMs;
    // Music skips the check for silent ends and is not written out as an asset in the effects
    // test.
    bool music = false;
};
// This is also the list of files the effects test writes for the bundle to load, so a new effect
// needs its row here to be found there.
constexpr Packaged kPackaged[] = {
    {"click.mp3", 30, 120},
    {"paper_box_sound.mp3", 100, 250},
    {"wood_box_sound.mp3", 150, 300},
    {"metal_box_sound.mp3", 200, 400},
    {"unfreeze_sound.mp3", 300, 550},
    {"freeze_sound.mp3", 600, 1000},
    {"candy_sound.mp3", 100, 250},
    {"toy_part_sound.mp3", 300, 550},
    {"tnt_sound.mp3", 700, 1100},
    {"candy_jar_sound.mp3", 150, 300},
    {"stamp_sound.mp3", 200, 400},
    {"energy_sound.mp3", 300, 550},
    {"time_plus_sound.mp3", 300, 550},
    {"time_minus_sound.mp3", 300, 550},
    {"slow_time_sound.mp3", 800, 1200},
    {"energy_shield_sound.mp3", 120, 260},
    {"laser_sound.mp3", 10500, 12000},  // outlasts a laser's life
    {"menu_music.ogg", 30000, 60000, true},
    {"game_music.ogg", 30000, 60000, true},
};

// The decoded samples (the mixer's 16-bit interleaved stereo), scaled to +-1.
std::vector<double> samplesOf(const Sound& sound) {
    const auto& chunk = *sound.chunk();
    // alen counts bytes, so half of it is the number of 16-bit samples. Left and right alternate,
    // which makes one frame two entries of the result.
    std::span<const int16_t> pcm(reinterpret_cast<const int16_t*>(chunk.abuf), chunk.alen / 2);
    std::vector<double> out(pcm.size());
    // Dividing by 32768 takes the lowest value, -32768, to exactly -1 and the highest, 32767, to
    // just under 1.
    std::transform(pcm.begin(), pcm.end(), out.begin(), [](int16_t v) { return v / 32768.0; });
    return out;
}

double rms(const std::vector<double>& x) {
    double sum = 0;
    for (double v : x) sum += v * v;
    // The floor of 1 makes an empty list give 0 instead of dividing 0 by 0.
    return std::sqrt(sum / std::max<size_t>(1, x.size()));
}

// The window is counted in samples, not frames, and is cut off at the end of the list, so a window
// reaching past the end reads only what is there.
double loudestAt(const std::vector<double>& x, size_t from, size_t count) {
    double most = 0;
    for (size_t i = from; i < std::min(x.size(), from + count); ++i) most = std::max(most, std::abs(x[i]));
    return most;
}

TEST(GameAudioBundle, EveryPackagedSoundDecodesToALengthFittingItsUseAndIsAudible) {
    for (const Packaged& p : kPackaged) {
        SCOPED_TRACE(p.file);
        auto decoded = Sound::fromBytes(support::soundfix::packaged(p.file), p.file);
        // The lines below dereference the sound, so a file that fails to decode ends the test here
        // and the rows after it are not tried.
        ASSERT_NE(decoded.sound, nullptr) << decoded.error;
        EXPECT_GE(decoded.sound->lengthMs(), p.minMs);
        EXPECT_LE(decoded.sound->lengthMs(), p.maxMs);
        std::vector<double> x = samplesOf(*decoded.sound);
        // Average and peak are both bounded because either can hide a fault of the other: a lone
        // spike has a high peak but a low average.
        EXPECT_GT(rms(x), 0.02) << "close to silent";
        EXPECT_GT(loudestAt(x, 0, x.size()), 0.3) << "far below the common loudness";
        EXPECT_LT(loudestAt(x, 0, x.size()), 0.999) << "clipped";
        if (p.music) continue;
        // An effect starts and ends at silence: no click at either end.
        constexpr size_t kEdge = 2 * 4;  // 4 stereo frames
        EXPECT_LT(loudestAt(x, 0, kEdge), 0.02);
        EXPECT_LT(loudestAt(x, x.size() - kEdge, kEdge), 0.02);
    }
}

TEST(GameAudioBundle, TheMusicLoopsWithoutAStepWhereItsEndMeetsItsStart) {
    for (const char* file : {"menu_music.ogg", "game_music.ogg"}) {
        SCOPED_TRACE(file);
        auto decoded = Sound::fromBytes(support::soundfix::packaged(file), file);
        ASSERT_NE(decoded.sound, nullptr) << decoded.error;
        std::vector<double> x = samplesOf(*decoded.sound);
        // The data is stereo, so this means three frames or more. It keeps the list of steps from
        // being empty and x.size() - 2 from wrapping.
        ASSERT_GT(x.size(), 4u);
        // The step from the last frame back to the first is no larger than
        // nearly every step between neighbouring frames inside the music (its
        // 99.9th percentile, per channel).
        std::vector<double> steps;
        // The sample two places back is the same channel one frame earlier; one place back would
        // compare left with right.
        for (size_t i = 2; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 2]));
        // nth_element puts only this one position in its sorted place, which is all that is read.
        // With 1,000,000 steps it is index 999,000, with 999 entries behind it that are at least
        // as large.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const double usual = steps[steps.size() * 999 / 1000];
        // The left sample of the last frame; its right sample follows at last + 1. Each is
        // compared with its own channel in frame 0, where the loop goes on.
        const size_t last = x.size() - 2;
        EXPECT_LE(std::abs(x[0] - x[last]), usual);
        EXPECT_LE(std::abs(x[1] - x[last + 1]), usual);
    }
}

class GameAudioBundleTest : public ::testing::Test {
protected:
    static size_t playsOf(support::AudioHarness& h, const std::string& name) {
        size_t n = 0;
        // The space after the name closes it, so a sound whose name merely begins with the same
        // letters is not counted.
        for (const auto& call : h.sound().calls())
            if (call.starts_with("play " + name + " ")) ++n;
        return n;
    }
};

TEST_F(GameAudioBundleTest, EveryEffectLoadsFromItsFileAndTheEmbeddedMusicNeedsNoFile) {
    support::LogCapture log;
    support::AudioHarness h;
    // The music files are left out on purpose, so a load without errors shows that the embedded
    // tracks do not look for them.
    for (const Packaged& p : kPackaged)
        if (!p.music) h.writeAsset(std::string("sounds/") + p.file, support::soundfix::packaged(p.file));
    GameAudioBundle sounds;
    ASSERT_TRUE(h.complete(sounds.load(), 5000));
    // Completing is not enough on its own: the log must be free of errors too.
    EXPECT_FALSE(log.contains("ERROR")) << log.text();

    using Getter = GameAudioBundle::Player (GameAudioBundle::*)();
    // The id is the name under which the harness records the play, so it has to match the bundle's
    // own id for the sound.
    const std::pair<const char*, Getter> players[] = {
        {"clickSound", &GameAudioBundle::clickSound},
        {"paperBoxSound", &GameAudioBundle::paperBoxSound},
        {"woodBoxSound", &GameAudioBundle::woodBoxSound},
        {"metalBoxSound", &GameAudioBundle::metalBoxSound},
        {"unfreezeSound", &GameAudioBundle::unfreezeSound},
        {"freezeSound", &GameAudioBundle::freezeSound},
        {"candySound", &GameAudioBundle::candySound},
        {"toyPartSound", &GameAudioBundle::toyPartSound},
        {"tntSound", &GameAudioBundle::tntSound},
        {"candyJarSound", &GameAudioBundle::candyJarSound},
        {"stampSound", &GameAudioBundle::stampSound},
        {"energySound", &GameAudioBundle::energySound},
        {"timePlusSound", &GameAudioBundle::timePlusSound},
        {"timeMinusSound", &GameAudioBundle::timeMinusSound},
        {"slowTimeSound", &GameAudioBundle::slowTimeSound},
        {"laserSound", &GameAudioBundle::laserSound},
        {"energyShieldSound", &GameAudioBundle::energyShieldSound},
    };
    for (const auto& [id, getter] : players) {
        SCOPED_TRACE(id);
        ASSERT_NE((sounds.*getter)(), nullptr);
        (sounds.*getter)()->play();
        // The record is not cleared between getters. One that plays another's sound leaves its own
        // id at 0 and brings the other's to 2.
        EXPECT_EQ(playsOf(h, id), 1u) << "each getter plays its own sound";
    }

    sounds.menuMusic()->play(2147483647);
    sounds.gameMusic()->play(2147483647);
    // Embedded tracks are recorded under the qualified name of their class, not under an id such
    // as menuMusic.
    EXPECT_EQ(playsOf(h, std::string(MenuMusicLodexClass::QUALIFIED_NAME)), 1u);
    EXPECT_EQ(playsOf(h, std::string(GameMusicLodexClass::QUALIFIED_NAME)), 1u);
    EXPECT_EQ(sounds.menuMusic(), sounds.getAudio(classOf<MenuMusicLodexClass>()));
}

TEST_F(GameAudioBundleTest, OnAndroidTheMusicIsReadFromItsPackagedFiles) {
    // This harness reads from the real asset folder, so nothing has to be written first.
    support::AudioHarness h("android", true, support::assetRoot());
    GameAudioBundle sounds;
    ASSERT_TRUE(h.complete(sounds.load(), 5000));
    EXPECT_NE(std::dynamic_pointer_cast<emberlith::core::audio::MusicAndroid>(sounds.menuMusic()), nullptr);
    EXPECT_EQ(sounds.menuMusic(), sounds.getAudio("menuMusic"));
    EXPECT_EQ(sounds.gameMusic(), sounds.getAudio("gameMusic"));
    // On Android the tracks are registered by id, so the lookup by class that finds the embedded
    // track in the test above gives null here.
    EXPECT_EQ(sounds.getAudio(classOf<MenuMusicLodexClass>()), nullptr);
    // The id without an extension also names the stored file, whose bytes must equal those of the
    // packaged track.
    EXPECT_EQ(platform::runtime::AppStorage::readAll("sounds/menuMusic"),
              support::soundfix::packaged("menu_music.ogg"));
    EXPECT_EQ(platform::runtime::AppStorage::readAll("sounds/gameMusic"),
              support::soundfix::packaged("game_music.ogg"));
}

}  // namespace
}  // namespace corvath::games::brambletap::sounds
