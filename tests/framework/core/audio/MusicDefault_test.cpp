/*
 * Follows one music player through fades, deactivation and natural end, using a 5 second track
 * loaded in SetUp. What is heard is the smaller of the music master and the player's own volume. A
 * player that sounds when the app deactivates is stopped, marked paused and started again on
 * activation.
 */
#include "framework/core/audio/MusicDefault.h"

#include <gtest/gtest.h>

#include "platform/runtime/SoundChannel.h"
#include "support/AudioHarness.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

namespace {

class MusicDefaultTest : public ::testing::Test {
protected:
    AudioHarness h;
    std::shared_ptr<MusicDefault> music = MusicDefault::create();
    void SetUp() override {
        music->load("menuMusic",
                    std::make_shared<const std::vector<std::uint8_t>>(support::soundfix::wav(5000)));
    }
    double audible() { return h.sound().channelVolume(0); }
};

TEST_F(MusicDefaultTest, MusicFadesOutAndInOnTheMainJuggler) {
    music->play(2147483647, 0.8);
    h.mixer().fadeMusic(0, 1);
    h.advance(500);
    EXPECT_NEAR(audible(), 0.5, 0.02) << "the smaller of the fading master and its own 0.8";
    h.advance(500);
    EXPECT_EQ(audible(), 0);
    h.mixer().fadeMusic(1, 1);
    // The master is back at 1 after this, so the player's own 0.8 is the smaller value again.
    h.advance(1000);
    EXPECT_DOUBLE_EQ(audible(), 0.8);
    EXPECT_TRUE(music->channel()->isPlaying()) << "a fade never stops the track";
}

TEST_F(MusicDefaultTest, ItStopsOnDeactivationAndStartsAgainFromItsBeginningOnActivation) {
    h.mixer().setMusicVolume(0.6);
    music->play(2147483647, 0.8);
    h.advance(300);
    h.sound().clearCalls();
    h.deactivate();
    EXPECT_EQ(h.sound().calls(), (std::vector<std::string>{"stop 0"}));
    EXPECT_TRUE(music->paused());
    h.activate();
    // The track was 300 ms in, yet it starts from 0, with its loop count kept and the master's 0.6
    // under its own 0.8.
    EXPECT_EQ(h.sound().calls().back(), "play menuMusic on 0 from 0 loops 2147483647 volume 0.6");
    EXPECT_FALSE(music->paused());
}

TEST_F(MusicDefaultTest, ATrackStoppedOrEndedBeforeDeactivationStaysSilent) {
    struct Case {
        const char* name;
        bool stop;
    };
    for (const Case& c : {Case{"stopped", true}, Case{"ended by itself", false}}) {
        SCOPED_TRACE(c.name);
        music->play();
        if (c.stop) music->stop();
        // 6000 ms outlasts the 5000 ms track, so in the second case it has ended by itself.
        h.advance(6000);
        h.sound().clearCalls();
        h.deactivate();
        h.activate();
        EXPECT_TRUE(h.sound().calls().empty());
    }
}

}  // namespace
}  // namespace emberlith::core::audio
