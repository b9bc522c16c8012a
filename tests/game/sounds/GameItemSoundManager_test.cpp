/*
 * Calls the play operations of GameItemSoundManager and checks, from the audio harness's record,
 * which sound started, how loud it was and how many channels were busy. The fixture resets the
 * single manager, loads the sounds and clears the record before each test, so a test sees only its
 * own plays. One table of operations serves both the test at full volume and the muted one.
 */
#include "game/sounds/GameItemSoundManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/sounds/GameAudioBundle.h"
#include "game/sounds/GameMusicLodexClass.h"
#include "support/AudioHarness.h"
#include "support/TestPaths.h"

namespace corvath::games::brambletap::sounds {
namespace {

class GameItemSoundManagerTest : public ::testing::Test {
protected:
    // A member of the fixture, so each test gets a new harness that is made before SetUp and
    // destroyed after TearDown.
    support::AudioHarness h{"desktop", true, support::assetRoot()};

    void SetUp() override {
        GameItemSoundManager::resetForTests();
        // A temporary bundle is enough for loading, since the tests reach the loaded sounds
        // through other bundle objects. If the load fails, the fatal assertion here keeps the test
        // body from running.
        ASSERT_TRUE(h.complete(GameAudioBundle().load(), 5000));
        h.sound().clearCalls();
    }
    void TearDown() override { GameItemSoundManager::resetForTests(); }

    // The recorded plays ("play <sound> on <channel> from 0 loops <n> volume <v>").
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const auto& call : const_cast<support::AudioHarness&>(h).sound().calls())
            if (call.starts_with("play ")) out.push_back(call);
        return out;
    }
};

struct Operation {
    const char* sound;
    // The lambdas capture nothing and so convert to a plain function pointer. They drop the player
    // that an operation such as playLaser returns.
    void (*play)(GameItemSoundManager&);
};
const Operation kOperations[] = {
    {"paperBoxSound", [](GameItemSoundManager& m) { m.playPaperBox(); }},
    {"woodBoxSound", [](GameItemSoundManager& m) { m.playWoodBox(); }},
    {"metalBoxSound", [](GameItemSoundManager& m) { m.playMetalBox(); }},
    {"energySound", [](GameItemSoundManager& m) { m.playEnergy(); }},
    {"energyShieldSound", [](GameItemSoundManager& m) { m.playEnergyShield(); }},
    {"tntSound", [](GameItemSoundManager& m) { m.playTNT(); }},
    {"freezeSound", [](GameItemSoundManager& m) { m.playFreeze(); }},
    {"unfreezeSound", [](GameItemSoundManager& m) { m.playUnfreeze(); }},
    {"candySound", [](GameItemSoundManager& m) { m.playCandy(); }},
    {"toyPartSound", [](GameItemSoundManager& m) { m.playToyPart(); }},
    {"timePlusSound", [](GameItemSoundManager& m) { m.playTimePlus(); }},
    {"timeMinusSound", [](GameItemSoundManager& m) { m.playTimeMinus(); }},
    {"slowTimeSound", [](GameItemSoundManager& m) { m.playSlowTime(); }},
    {"laserSound", [](GameItemSoundManager& m) { m.playLaser(); }},
};

TEST_F(GameItemSoundManagerTest, EachOperationPlaysItsOwnSoundOnceAtFullVolume) {
    auto& manager = *GameItemSoundManager::getInstance();
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.sound);
        h.sound().clearCalls();
        op.play(manager);
        ASSERT_EQ(plays().size(), 1u);
        // The " on " after the name makes sure that the whole name matched and not just its
        // beginning.
        EXPECT_TRUE(plays()[0].starts_with(std::string("play ") + op.sound + " on ")) << plays()[0];
        EXPECT_TRUE(plays()[0].ends_with(" loops 0 volume 1")) << plays()[0];
    }
}

TEST_F(GameItemSoundManagerTest, WithEffectsMutedEveryOperationRunsUnheardWhileTheMusicPlaysOn) {
    auto& manager = *GameItemSoundManager::getInstance();
    // Muting does not skip a play. Each operation is still recorded, at volume 0, so the number of
    // effects must equal the size of the table.
    h.mixer().setSfxVolume(0);
    for (const Operation& op : kOperations) op.play(manager);
    GameAudioBundle().gameMusic()->play(2147483647);
    size_t effects = 0, music = 0;
    for (const std::string& play : plays()) {
        const bool isMusic = play.starts_with("play " + std::string(GameMusicLodexClass::QUALIFIED_NAME));
        ++(isMusic ? music : effects);
        EXPECT_TRUE(play.ends_with(isMusic ? " volume 1" : " volume 0")) << play;
    }
    EXPECT_EQ(effects, std::size(kOperations));
    EXPECT_EQ(music, 1u);
}

TEST_F(GameItemSoundManagerTest, TwoLasersSoundTogetherWhileASecondCandyRestartsTheFirst) {
    auto& manager = *GameItemSoundManager::getInstance();
    auto first = manager.playLaser();
    auto second = manager.playLaser();
    EXPECT_EQ(first, GameAudioBundle().laserSound()) << "the laser keeps the shared pool";
    // Both firings return the same object although two channels sound: it stands for the pool, not
    // for one channel.
    EXPECT_EQ(second, first);
    EXPECT_EQ(h.sound().activeChannels(), 2);
    manager.playLaser();
    EXPECT_EQ(h.sound().activeChannels(), 2) << "a third firing restarts the first player";
    // Has to silence both lasers. They last over ten seconds, so one left running would make the
    // channel count after the candies 2 instead of 1.
    first->stop();

    manager.playCandy();
    // The candy sound lasts at least 100 ms, so after 50 ms the first one is still running when
    // the second starts.
    h.advance(50);
    manager.playCandy();
    EXPECT_EQ(h.sound().activeChannels(), 1);
    // Three lasers and two candies: a restart is recorded as a play too, even though it takes no
    // further channel.
    EXPECT_EQ(plays().size(), 5u);
}

TEST_F(GameItemSoundManagerTest, ThereIsOneInstanceAndASecondConstructionThrows) {
    const auto& instance = GameItemSoundManager::getInstance();
    EXPECT_EQ(GameItemSoundManager::getInstance(), instance);
    // The instance made above is what makes this construction throw. Without it the constructor
    // could succeed, and FAIL() would be reached.
    try {
        GameItemSoundManager second;
        FAIL() << "a second manager was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Already instanciated.");
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::sounds
