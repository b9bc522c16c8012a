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

TEST(SdlMixerAudio, PlaysThroughTheDummyDriverAndReportsTheEndOnTheLoop) {
    VirtualLoop loop;
    ASSERT_TRUE(AudioDevice::open());
    SdlMixerAudio audio(loop);
    auto sound = Sound::fromBytes(support::soundfix::wav(2000), "long").sound;
    ASSERT_NE(sound, nullptr);
    auto channel = sound->play({.loops = 1, .volume = 0.5});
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
    loop.advance(0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(channel->isPlaying());
    loop.advance(0);
    EXPECT_EQ(completes, 1);
    channel->removeEventListener(id);
}

TEST(SdlMixerAudio, StopSendsNoEventAndAStaleChannelLeavesTheReusedOneAlone) {
    VirtualLoop loop;
    ASSERT_TRUE(AudioDevice::open());
    SdlMixerAudio audio(loop);
    auto sound = Sound::fromBytes(support::soundfix::wav(2000), "long").sound;
    auto first = sound->play({.volume = 1});
    ASSERT_NE(first, nullptr);
    int completes = 0;
    auto id = first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    first->stop();
    loop.advance(0);  // the halt's report arrives and finds nothing to finish
    EXPECT_EQ(completes, 0);

    auto second = sound->play({.volume = 0.5});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->handle().channel, first->handle().channel);
    EXPECT_FALSE(audio.isPlaying(first->handle()));
    first->setVolume(0.1);
    first->stop();
    EXPECT_EQ(SdlMixerAudio::mixerVolume(second->handle().channel), 64);
    EXPECT_TRUE(audio.isPlaying(second->handle()));
    second->stop();
    first->removeEventListener(id);
}

TEST(SdlMixerAudio, AReportThatArrivesAfterTheChannelWasReusedFinishesTheSoundThatEnded) {
    VirtualLoop loop;
    ASSERT_TRUE(AudioDevice::open());
    SdlMixerAudio audio(loop);
    auto sound = Sound::fromBytes(support::soundfix::wav(2000), "long").sound;
    auto first = sound->play({.volume = 1});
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
    auto second = sound->play({.volume = 1});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->handle().channel, channel);
    auto secondId = second->addEventListener(SoundChannel::SOUND_COMPLETE,
                                             [&](Event&) { completes.push_back("second"); });
    first->setVolume(0.25);  // the first sound's handle no longer reaches the channel
    EXPECT_EQ(SdlMixerAudio::mixerVolume(channel), 128);
    SdlMixerAudio::channelDone(channel);
    loop.advance(0);
    EXPECT_EQ(completes, std::vector<std::string>{"first"});
    EXPECT_TRUE(second->isPlaying());
    Mix_HaltChannel(channel);  // the second one ends in turn
    loop.advance(0);
    EXPECT_EQ(completes, (std::vector<std::string>{"first", "second"}));
    first->removeEventListener(firstId);
    second->removeEventListener(secondId);
}

TEST(SdlMixerAudio, RunsOutOfChannelsAndRefusesAStartPastTheEnd) {
    VirtualLoop loop;
    ASSERT_TRUE(AudioDevice::open());
    SdlMixerAudio audio(loop);
    auto sound = Sound::fromBytes(support::soundfix::wav(2000), "long").sound;
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < AudioBackend::kChannels; ++i) {
        channels.push_back(sound->play({.startMs = 1000}));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(sound->play(), nullptr);
    for (auto& c : channels) c->stop();
    EXPECT_EQ(sound->play({.startMs = 2000}), nullptr);
    auto again = sound->play();
    ASSERT_NE(again, nullptr) << "stopped channels are free again";
    again->stop();
}
