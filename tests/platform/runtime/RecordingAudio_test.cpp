/*
 * Plays short generated tones into an audio back end that keeps a text record of its calls. Time
 * is virtual: a channel's position and end move only when a test calls advance(), so exact times
 * can be checked. Sound::play() claims a channel and returns null when it cannot; later calls go
 * through the SoundChannel it returned, whose handle names the channel number.
 */
#include "platform/runtime/RecordingAudio.h"

#include <gtest/gtest.h>

#include "platform/runtime/Sound.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/SoundFixtures.h"

using namespace platform::runtime;
using platform::events::Event;

namespace {
std::shared_ptr<Sound> tone(double ms) {
    return Sound::fromBytes(support::soundfix::wav(ms), "tone").sound;
}

// Counts the completion events of one channel and notes the virtual time of the last, -1 if none
// came. The listener keeps this object's address, so a Watch must stay in place while events can
// arrive.
struct Watch {
    int completes = 0;
    double at = -1;
    platform::events::ListenerId id;
    Watch(SoundChannel& c, VirtualLoop& loop) {
        id = c.addEventListener(SoundChannel::SOUND_COMPLETE, [this, &loop](Event&) {
            ++completes;
            at = loop.nowMs();
        });
    }
};
}  // namespace

TEST(RecordingAudio, FinishesAChannelAfterItsLoopsOnTheVirtualClock) {
    struct Case {
        double startMs;
        int loops;
        double endMs;
    };
    // Each pass starts again at startMs, so a 250 ms tone from 50 with two loops ends after 3 *
    // (250 - 50) = 600 ms. The last row asks for 2^31 passes, one more than a 32-bit int holds;
    // its -1 means no end is expected.
    const Case cases[] = {{0, 0, 250}, {0, 2, 750}, {50, 2, 600}, {0, 2147483647, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        VirtualLoop loop;
        RecordingAudio audio;
        auto channel = tone(250)->play({.startMs = c.startMs, .loops = c.loops});
        ASSERT_NE(channel, nullptr);
        Watch w(*channel, loop);
        loop.advance(100);
        EXPECT_NEAR(channel->position(), c.startMs + 100, 1e-9);
        loop.advance(2000);
        if (c.endMs < 0) {
            EXPECT_EQ(w.completes, 0) << "endless in practice";
            EXPECT_TRUE(channel->isPlaying());
        } else {
            EXPECT_EQ(w.completes, 1);
            EXPECT_DOUBLE_EQ(w.at, c.endMs);
            EXPECT_FALSE(channel->isPlaying());
        }
    }
}

TEST(RecordingAudio, RunsOutOfChannelsAndRecordsTheVolumeBeforeTheStart) {
    VirtualLoop loop;
    RecordingAudio audio(3);
    auto sound = tone(250);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < 3; ++i) channels.push_back(sound->play({.volume = 0.25 * (i + 1)}));
    EXPECT_EQ(sound->play(), nullptr) << "no channel free";
    EXPECT_EQ(audio.activeChannels(), 3);
    channels[1]->setVolume(2);
    audio.setMasterVolume(0.5);
    EXPECT_EQ(audio.channelVolume(1), 1) << "clamped";
    EXPECT_EQ(audio.calls(),
              (std::vector<std::string>{
                  "play tone on 0 from 0 loops 0 volume 0.25", "play tone on 1 from 0 loops 0 volume 0.5",
                  "play tone on 2 from 0 loops 0 volume 0.75", "volume 1 1", "master 0.5"}));
    EXPECT_EQ(tone(250)->play({.startMs = 250}), nullptr) << "nothing left to play from there";
}

TEST(RecordingAudio, StopSendsNoEventAndAStaleChannelNeverTouchesItsSuccessor) {
    VirtualLoop loop;
    RecordingAudio audio;
    auto sound = tone(250);
    auto first = sound->play();
    Watch w(*first, loop);
    loop.advance(100);
    first->stop();
    EXPECT_DOUBLE_EQ(first->position(), 100) << "kept where it stopped";
    auto second = sound->play({.volume = 0.8});
    EXPECT_EQ(second->handle().channel, first->handle().channel) << "the channel number is reused";
    first->setVolume(0.1);
    first->stop();
    EXPECT_EQ(audio.channelVolume(second->handle().channel), 0.8);
    EXPECT_TRUE(second->isPlaying());
    // Takes the clock past the 250 ms at which the stopped channel would have ended.
    loop.advance(1000);
    EXPECT_EQ(w.completes, 0);
    EXPECT_EQ(audio.calls().back(), "play tone on 0 from 0 loops 0 volume 0.8")
        << "the stale calls recorded nothing";
}
