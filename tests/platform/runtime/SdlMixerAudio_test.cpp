#include "platform/runtime/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/runtime/AudioDevice.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/SoundFixtures.h"

using namespace platform::runtime;
using platform::events::Event;

namespace {
// SDL_mixer's audio thread runs in real time even on the dummy driver: wait
// (boundedly) for its report to reach the loop.
bool waitFor(VirtualLoop& loop, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        loop.advance(0);
    }
    return true;
}
}  // namespace

TEST(SdlMixerAudio, PlaysThroughTheDummyDriverAndReportsTheEndOnTheLoop) {
    VirtualLoop loop;
    ASSERT_TRUE(AudioDevice::open());
    SdlMixerAudio audio(loop);
    auto sound = Sound::fromBytes(support::soundfix::wav(20), "short").sound;
    ASSERT_NE(sound, nullptr);
    auto channel = sound->play({.loops = 1, .volume = 0.5});
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(SdlMixerAudio::mixerVolume(channel->handle().channel), 64) << "set before the first sample";
    int completes = 0;
    auto id = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    EXPECT_EQ(completes, 0);
    ASSERT_TRUE(waitFor(loop, [&] { return completes > 0; }));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(channel->isPlaying());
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
