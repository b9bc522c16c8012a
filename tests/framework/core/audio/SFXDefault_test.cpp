/*
 * Checks a runtime effect player through its channel and the sound calls recorded by the harness.
 * SetUp gives it a 100 ms sound; a play stops the one before and sounds at the smaller of the
 * effects master and its own volume. A null channel() is how the tests recognise that nothing was
 * started.
 */
#include "framework/core/audio/SFXDefault.h"

#include <gtest/gtest.h>

#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundChannel.h"
#include "support/AudioHarness.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

namespace {

AudioSource bytesOf(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

class SFXDefaultTest : public ::testing::Test {
protected:
    AudioHarness h;
    std::shared_ptr<SFXDefault> click = SFXDefault::create();
    void SetUp() override { click->load("click", bytesOf(support::soundfix::wav(100))); }
};

TEST_F(SFXDefaultTest, ItSoundsAtTheSmallerOfTheMasterAndItsOwnVolume) {
    struct Case {
        const char* name;
        double master, own, audible;
    };
    // In the last case a product would give 0.4, while the smaller value gives 0.5.
    for (const Case& c : {Case{"the master is smaller", 0.5, 1, 0.5},
                          Case{"its own is smaller", 0.5, 0.3, 0.3}, Case{"no product", 0.8, 0.5, 0.5}}) {
        SCOPED_TRACE(c.name);
        h.mixer().setSfxVolume(c.master);
        click->play(0, c.own);
        ASSERT_NE(click->channel(), nullptr);
        EXPECT_DOUBLE_EQ(click->channel()->volume(), c.audible);
    }
}

TEST_F(SFXDefaultTest, APlayStopsTheEarlierOneAndAtVolumeZeroStartsNothing) {
    click->play(2);
    EXPECT_EQ(h.sound().calls().back(), "play click on 0 from 0 loops 2 volume 1");
    // Volume 0 still stops the running play; it only skips the new one.
    click->play(0, 0);
    EXPECT_EQ(h.sound().calls().back(), "stop 0");
    EXPECT_EQ(click->channel(), nullptr);
    EXPECT_EQ(h.sound().activeChannels(), 0);
}

TEST_F(SFXDefaultTest, TheSfxMasterUpdatesItsChannelAndSetsNoOtherKind) {
    click->play(0, 0.8);
    h.mixer().setSfxVolume(0.25);
    EXPECT_DOUBLE_EQ(click->channel()->volume(), 0.25);
    h.mixer().setMusicVolume(0.1);
    EXPECT_DOUBLE_EQ(click->channel()->volume(), 0.25);
    // Its own volume now drops under the master's 0.25 and takes over.
    click->setVolume(0.2);
    EXPECT_DOUBLE_EQ(click->channel()->volume(), 0.2);
}

TEST_F(SFXDefaultTest, NoDataKeepsTheSoundWhileUndecodableBytesAndUnloadLeaveItSilent) {
    click->load("click", AudioSource{});
    click->play();
    EXPECT_NE(click->channel(), nullptr) << "no data keeps the sound it has";

    support::LogCapture log;
    // Unlike an empty source, bytes that do not decode drop the sound already held, and the play
    // from above is stopped.
    click->load("click", bytesOf(std::vector<std::uint8_t>(64, 7)));
    EXPECT_TRUE(log.contains("Decoding audio error: cannot decode sound click")) << log.text();
    EXPECT_EQ(h.sound().activeChannels(), 0) << "a load stops what sounds";
    click->play();
    EXPECT_EQ(click->channel(), nullptr);

    // A good sound is loaded first, so the silence below comes from the unload and not from the
    // failed decode.
    click->load("click", bytesOf(support::soundfix::wav(100)));
    click->unload();
    click->play();
    EXPECT_EQ(click->channel(), nullptr);
}

TEST_F(SFXDefaultTest, DisposeLeavesTheMixer) {
    click->play();
    click->dispose();
    EXPECT_EQ(h.sound().activeChannels(), 0);
    // Clears the stop made by dispose, so any call recorded from here on would come from the mixer
    // still reaching the player.
    h.sound().clearCalls();
    h.mixer().setSfxVolume(0.5);
    EXPECT_TRUE(h.sound().calls().empty());
}

}  // namespace
}  // namespace emberlith::core::audio
