/*
 * Checks the two master volumes, the fades on them and on single players, and what deactivation
 * does to both. Two FakePlayers, one per kind, count the update() calls that a change of master
 * sends them. Fades are moved by advance(), which turns the juggler of the GpuList, while
 * deactivate() and activate() go through the runtime, so a test decides how far a fade has come
 * when the state changes.
 */
#include "framework/core/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "platform/display/GpuList.h"
#include "support/FrameworkRoot.h"

namespace emberlith::core::audio {
namespace {

// Playing and loading do nothing here; the mixer's effect is read from the update count and, for
// fadeAudio, from own.
struct FakePlayer : IAudio {
    double own = 1;
    int updates = 0;
    void load(const std::string&, const AudioSource&) override {}
    void unload() override {}
    void update() override { ++updates; }
    double volume() const override { return own; }
    void setVolume(double v) override { own = v; }
    void play(int32_t, double) override {}
    void stop() override {}
    void dispose() override {}
};

class AudioMixerTest : public ::testing::Test {
protected:
    support::FrameworkRoot f;
    platform::display::GpuList gpu{nullptr, {0, 0, 64, 64}};
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    std::shared_ptr<FakePlayer> music = std::make_shared<FakePlayer>();
    std::shared_ptr<FakePlayer> sfx = std::make_shared<FakePlayer>();

    void SetUp() override {
        mixer->addMusic(music);
        mixer->addSFX(sfx);
    }
    void advance(double sec) { gpu.juggler().advanceTime(sec); }
    void deactivate() {
        f.rt.runtime().simulateDeactivate();
        f.rt.advance(0);
    }
    void activate() {
        f.rt.runtime().simulateActivate();
        f.rt.advance(0);
    }
    void resetCounts() { music->updates = sfx->updates = 0; }
};

TEST_F(AudioMixerTest, SettingAMasterUpdatesOnlyThePlayersOfItsKind) {
    struct Case {
        const char* name;
        bool setMusic;
        int musicUpdates, sfxUpdates;
    };
    for (const Case& c : {Case{"sfx", false, 0, 1}, Case{"music", true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        music->updates = sfx->updates = 0;
        if (c.setMusic) {
            mixer->setMusicVolume(0.5);
        } else {
            mixer->setSfxVolume(0.5);
        }
        EXPECT_EQ(music->updates, c.musicUpdates);
        EXPECT_EQ(sfx->updates, c.sfxUpdates);
    }
}

TEST_F(AudioMixerTest, RemovedAndDestroyedPlayersAreNoLongerUpdated) {
    auto gone = std::make_shared<FakePlayer>();
    mixer->addSFX(gone);
    // Given up without removeSFX, whereas sfx below is removed but stays alive; the setter then
    // runs after both.
    gone.reset();
    mixer->removeSFX(sfx.get());
    mixer->setSfxVolume(0);
    EXPECT_EQ(sfx->updates, 0);
}

TEST_F(AudioMixerTest, FadeMusicStepsThroughTheSetterOnTheMainJuggler) {
    mixer->fadeMusic(0, 1);
    advance(0.5);
    EXPECT_DOUBLE_EQ(mixer->musicVolume(), 0.5);
    advance(0.5);
    EXPECT_EQ(mixer->musicVolume(), 0);
    // Each of the two advances wrote the master once, and each write updated the music player.
    EXPECT_EQ(music->updates, 2);
    EXPECT_EQ(sfx->updates, 0);
}

TEST_F(AudioMixerTest, AFadeReadsItsStartWhenItFirstAdvances) {
    mixer->fadeSFX(0, 1);
    mixer->setSfxVolume(0.5);
    // Half of a fade from 0.5 to 0 is 0.25; a start read at the fadeSFX call would have been 1 and
    // given 0.5 here.
    advance(0.5);
    EXPECT_DOUBLE_EQ(mixer->sfxVolume(), 0.25);
}

TEST_F(AudioMixerTest, ANewFadeReplacesTheEarlierOneOfTheSameVolume) {
    mixer->fadeMusic(0, 1);
    advance(0.3);
    mixer->fadeMusic(1, 1);  // from 0.7 on
    advance(0.5);
    EXPECT_DOUBLE_EQ(mixer->musicVolume(), 0.85);
    advance(0.5);
    EXPECT_EQ(mixer->musicVolume(), 1);

    mixer->fadeAudio(sfx, 0, 2);
    mixer->fadeAudio(sfx, 0.5, 0.5);  // the longer, earlier fade must not win at its end
    mixer->fadeMusic(0.2, 2);         // another volume: runs beside them
    // Had the first fade survived, its end at 2 s would leave the player at 0 instead of 0.5.
    advance(2);
    EXPECT_EQ(sfx->own, 0.5);
    EXPECT_DOUBLE_EQ(mixer->musicVolume(), 0.2);
}

TEST_F(AudioMixerTest, DeactivationSilencesBothMastersWithoutUpdatingAndActivationRestoresThem) {
    mixer->setMusicVolume(0.7);
    resetCounts();
    deactivate();
    EXPECT_EQ(mixer->musicVolume(), 0);
    EXPECT_EQ(mixer->sfxVolume(), 0);
    deactivate();  // a second one must not overwrite what was remembered
    activate();
    EXPECT_EQ(mixer->musicVolume(), 0.7);
    EXPECT_EQ(mixer->sfxVolume(), 1);
    EXPECT_EQ(music->updates + sfx->updates, 0);
}

TEST_F(AudioMixerTest, FadesRunningAtDeactivationEndAtTheirTargets) {
    mixer->fadeMusic(0.2, 1);
    mixer->fadeAudio(sfx, 0.4, 1);
    advance(0.5);
    // Half way, the music master stands at 0.6 and the player at 0.7. Deactivation takes them to
    // 0.2 and 0.4 at once, and 0.2 is what gets remembered while the master reads 0.
    deactivate();
    EXPECT_EQ(sfx->own, 0.4);
    EXPECT_EQ(mixer->musicVolume(), 0);
    advance(10);  // the system manager's flush: nothing left to write
    EXPECT_EQ(mixer->musicVolume(), 0);
    activate();
    EXPECT_EQ(mixer->musicVolume(), 0.2);
    EXPECT_EQ(sfx->own, 0.4);
}

}  // namespace
}  // namespace emberlith::core::audio
