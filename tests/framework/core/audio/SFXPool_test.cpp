/*
 * Checks that a sound pool hands its plays to its players in turn, passes volume and stop on to
 * the players, and falls back to one player when the count is too low. The fixture keeps an audio
 * harness alive through each test and loads the same sound into each pool. The tests look below
 * the pool at the players' channels, since those show which player sounded.
 */
#include "framework/core/audio/SFXPool.h"

#include <gtest/gtest.h>

#include "framework/core/audio/SFXDefault.h"
#include "platform/runtime/SoundChannel.h"
#include "support/AudioHarness.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"

namespace emberlith::core::audio {

using support::AudioHarness;

namespace {

class SFXPoolTest : public ::testing::Test {
protected:
    AudioHarness h;
    std::shared_ptr<SFXPool> makePool(int32_t count) {
        auto pool = std::make_shared<SFXPool>(count);
        pool->load("laser", std::make_shared<const std::vector<std::uint8_t>>(support::soundfix::wav(500)));
        return pool;
    }
    // The cast is unchecked, so it holds only while the pool is built from SFXDefault players.
    // Call it again after a replay, because the player then has a new channel.
    static std::shared_ptr<platform::runtime::SoundChannel> channelOf(const SFXPool& pool, size_t player) {
        return std::static_pointer_cast<SFXDefault>(pool.players()[player])->channel();
    }
};

TEST_F(SFXPoolTest, PlaysUseThePlayersInTurnAndRestartAStillSoundingOne) {
    auto pool = makePool(2);
    pool->play();
    auto first = channelOf(*pool, 0);
    pool->play();
    EXPECT_EQ(h.sound().activeChannels(), 2) << "the effect overlaps itself";
    // With two players the third play wraps round to player 0. The volume goes to that player
    // alone, so player 1 stays at 1, while the pool reports the latest value.
    pool->play(0, 0.5);
    EXPECT_FALSE(first->isPlaying()) << "the third play restarts the first player";
    EXPECT_NE(channelOf(*pool, 0), first);
    EXPECT_DOUBLE_EQ(channelOf(*pool, 0)->volume(), 0.5);
    EXPECT_DOUBLE_EQ(channelOf(*pool, 1)->volume(), 1);
    EXPECT_EQ(pool->volume(), 0.5);
}

TEST_F(SFXPoolTest, VolumeAndStopReachEveryPlayer) {
    auto pool = makePool(3);
    for (int i = 0; i < 3; ++i) pool->play();
    pool->setVolume(0.25);
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(channelOf(*pool, i)->volume(), 0.25);
    pool->stop();
    EXPECT_EQ(h.sound().activeChannels(), 0);
}

TEST_F(SFXPoolTest, ACountBelowOneIsTakenAsOneAndLogged) {
    for (int32_t count : {0, -5}) {
        SCOPED_TRACE(count);
        support::LogCapture log;
        auto pool = makePool(count);
        EXPECT_EQ(pool->players().size(), 1u);
        EXPECT_TRUE(log.contains("Sound pool of " + std::to_string(count) + " players: 1 player is used"));
        pool->play();
        pool->play();
        EXPECT_EQ(h.sound().activeChannels(), 1);
        // Both passes share one harness, so a sound left playing could be counted in the next
        // pass.
        pool->stop();
    }
}

}  // namespace
}  // namespace emberlith::core::audio
