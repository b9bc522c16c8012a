#include "platform/runtime/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "platform/runtime/AudioDevice.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/SoundFixtures.h"

using namespace platform::runtime;
using platform::events::Event;

namespace {
// The back end on the audio device (the dummy driver in tests) and a sound of
// two seconds, long enough that no test sees it end on its own.
struct Mixer {
    VirtualLoop loop;
    bool opened = AudioDevice::open();
    SdlMixerAudio audio{loop};
    std::shared_ptr<Sound> sound = Sound::fromBytes(support::soundfix::wav(2000), "long").sound;
};
}  // namespace

TEST(SdlMixerAudio, PlaysThroughTheDummyDriverAndReportsTheEndOnTheLoop) {
    Mixer m;
    ASSERT_TRUE(m.opened);
    ASSERT_NE(m.sound, nullptr);
    auto channel = m.sound->play({.loops = 1, .volume = 0.5});
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(SdlMixerAudio::mixerVolume(channel->handle().channel), 64) << "set before the first sample";
    int completes = 0;
    auto id = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    // SDL_mixer reports a channel that has played to its end through its
    // finished-channel hook, from its audio thread. Ending the channel behind
    // the back end's back makes SDL_mixer call that same hook now, so the test
    // needs no real time to pass.
    Mix_HaltChannel(channel->handle().channel);
    EXPECT_EQ(completes, 0) << "the report arrives as a posted task, never inside the hook";
    m.loop.advance(0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(channel->isPlaying());
    m.loop.advance(0);
    EXPECT_EQ(completes, 1);
    channel->removeEventListener(id);
}

TEST(SdlMixerAudio, StopSendsNoEventAndAStaleChannelLeavesTheReusedOneAlone) {
    Mixer m;
    ASSERT_TRUE(m.opened);
    auto first = m.sound->play({.volume = 1});
    ASSERT_NE(first, nullptr);
    int completes = 0;
    auto id = first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    first->stop();
    m.loop.advance(0);  // the halt's report arrives and finds nothing to finish
    EXPECT_EQ(completes, 0);

    auto second = m.sound->play({.volume = 0.5});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->handle().channel, first->handle().channel);
    EXPECT_FALSE(m.audio.isPlaying(first->handle()));
    first->setVolume(0.1);
    first->stop();
    EXPECT_EQ(SdlMixerAudio::mixerVolume(second->handle().channel), 64);
    EXPECT_TRUE(m.audio.isPlaying(second->handle()));
    second->stop();
    first->removeEventListener(id);
}

TEST(SdlMixerAudio, AReportThatArrivesAfterTheChannelWasReusedFinishesTheSoundThatEnded) {
    Mixer m;
    ASSERT_TRUE(m.opened);
    auto first = m.sound->play({.volume = 1});
    ASSERT_NE(first, nullptr);
    const int channel = first->handle().channel;
    std::vector<std::string> completes;
    auto firstId =
        first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { completes.push_back("first"); });
    // The audio thread frees a channel whose sound ended, then calls the hook.
    // Between the two, the loop may start a new sound on it: the channel is
    // freed here with the hook unset, and the hook called only afterwards.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(channel);
    Mix_ChannelFinished(&SdlMixerAudio::channelDone);
    auto second = m.sound->play({.volume = 1});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->handle().channel, channel);
    auto secondId = second->addEventListener(SoundChannel::SOUND_COMPLETE,
                                             [&](Event&) { completes.push_back("second"); });
    first->setVolume(0.25);  // the first sound's handle no longer reaches the channel
    EXPECT_EQ(SdlMixerAudio::mixerVolume(channel), 128);
    SdlMixerAudio::channelDone(channel);
    m.loop.advance(0);
    EXPECT_EQ(completes, std::vector<std::string>{"first"});
    EXPECT_TRUE(second->isPlaying());
    Mix_HaltChannel(channel);  // the second one ends in turn
    m.loop.advance(0);
    EXPECT_EQ(completes, (std::vector<std::string>{"first", "second"}));
    first->removeEventListener(firstId);
    second->removeEventListener(secondId);
}

TEST(SdlMixerAudio, RunsOutOfChannelsAndRefusesAStartPastTheEnd) {
    Mixer m;
    ASSERT_TRUE(m.opened);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < AudioBackend::kChannels; ++i) {
        channels.push_back(m.sound->play({.startMs = 1000}));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(m.sound->play(), nullptr);
    for (auto& c : channels) c->stop();
    EXPECT_EQ(m.sound->play({.startMs = 2000}), nullptr);
    auto again = m.sound->play();
    ASSERT_NE(again, nullptr) << "stopped channels are free again";
    again->stop();
}
