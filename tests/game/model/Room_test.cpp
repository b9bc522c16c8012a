/*
 * Drives a Room built from hand-made levels and checks the rules that open levels and add up
 * scores. The tests set level properties directly, call unlockNextGameLevel or
 * unlockNextBonusLevel, and compare the returned level with the lock flags left behind. The total
 * score is checked through the best scores of the levels and a listener that counts changes. Only
 * the test with dates sets up a runtime, because it has to move the clock.
 */
#include "game/model/Room.h"

#include <gtest/gtest.h>

#include "game/model/HolidayLevel.h"
#include "game/model/Level.h"
#include "platform/runtime/Clock.h"
#include "support/HeadlessRuntime.h"

namespace corvath::games::brambletap::model {
namespace {

using gaming::binding::BindingEvent;

// A room of an advert level and the given levels, all locked as declared.
std::shared_ptr<Room> roomOf(std::vector<std::shared_ptr<Level>> levels) {
    auto room = std::make_shared<Room>("roomOne", "2013");
    // The vector is taken by value, so the insertion leaves the caller's list alone. {played,
    // next} becomes advert, played, next, which puts the levels under test at index 1 and up.
    levels.insert(levels.begin(), std::make_shared<Level>("levelAd"));
    room->setMarkupLevels(levels);
    return room;
}

// With both defaults left at 0 this makes an ordinary level. A score above 0 makes a bonus level
// and a time above 0 a date level, as the tables below use them.
std::shared_ptr<Level> level(std::string uid, std::uint32_t scoreToUnlock = 0, double timeToUnlock = 0) {
    auto l = std::make_shared<Level>(std::move(uid));
    l->scoreToUnlock = scoreToUnlock;
    l->timeToUnlock = timeToUnlock;
    return l;
}

TEST(Room, NextLevelRuleOpensOnlyOrdinaryLevelsAfterACompletedOne) {
    struct Case {
        const char* name;
        bool playedEverCompleted;
        bool nextLocked;
        const char* nextUid;
        std::uint32_t nextScoreToUnlock;
        double nextTimeToUnlock;
        bool returned;
        bool nextLockedAfter;
    };
    // Rows four and six share the threshold of 100 and differ in the lock: a locked bonus level
    // stops the chain even after a completed level, while an open one is returned even after a
    // level never completed.
    const Case cases[] = {
        {"completed before: the next ordinary level opens", true, true, "levelBall", 0, 0, true, false},
        {"never completed, next already open", false, false, "levelBall", 0, 0, true, false},
        {"never completed, next locked", false, true, "levelBall", 0, 0, false, true},
        {"a bonus level holds the chain", true, true, "levelBall", 100, 0, false, true},
        {"a date level holds the chain", true, true, "levelBall", 0, 1000, false, true},
        {"an open bonus level is next", false, false, "levelBall", 100, 0, true, false},
        {"a placeholder is never opened", true, true, "levelMore", 0, 0, false, true},
        {"nor started when open", true, false, "levelMore", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto played = level("levelFish");
        auto next = level(c.nextUid, c.nextScoreToUnlock, c.nextTimeToUnlock);
        auto room = roomOf({played, next});
        played->everCompleted->setValue(c.playedEverCompleted);
        next->locked->setValue(c.nextLocked);
        next->completed->setValue(true);  // left from an earlier play: start() clears it
        room->selectedLevel->setValue(played);

        auto result = room->unlockNextGameLevel();
        EXPECT_EQ(result, c.returned ? next : nullptr);
        EXPECT_EQ(next->locked->value(), c.nextLockedAfter);
        // In the row "nor started when open" the flag must still be true: an open lock alone does
        // not get a placeholder started.
        EXPECT_EQ(next->completed->value(), !c.returned);  // started exactly when returned
    }
}

// There is no next level when the selection is the last one, is null or belongs to another room.
// Both levels are marked as completed, so a null result cannot come from the completion rule.
TEST(Room, NextLevelRuleGivesNothingAfterTheLastLevelOrWithoutASelection) {
    auto first = level("levelFish");
    auto last = level("levelBall");
    auto room = roomOf({first, last});
    first->everCompleted->setValue(true);
    last->everCompleted->setValue(true);

    room->selectedLevel->setValue(last);
    EXPECT_EQ(room->unlockNextGameLevel(), nullptr);
    room->selectedLevel->setValue(nullptr);
    EXPECT_EQ(room->unlockNextGameLevel(), nullptr);
    room->selectedLevel->setValue(level("levelBear"));  // of another room
    EXPECT_EQ(room->unlockNextGameLevel(), nullptr);
    // A lookup that answers -1 for an unknown level would, plus one, land on index 0, so the lock
    // of the advert level is checked as well.
    EXPECT_TRUE(room->levelList()[0]->locked->value());  // the head of the list stays as it was
}

TEST(Room, BonusRuleOpensEveryLevelWhoseThresholdTheRoomTotalHasReached) {
    struct Case {
        const char* name;
        std::uint32_t roomTotal;
        bool firstLocked, secondLocked;  // bonus levels at 100 and 150
        int returned;                    // 0, 1, or -1 for none
    };
    const Case cases[] = {
        {"below both thresholds", 99, true, true, -1},
        {"one threshold reached", 120, false, true, 0},
        {"two thresholds at once: both open, the later card is returned", 160, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Level>> bonus = {level("levelTank", 100), level("levelClown", 150)};
        auto ordinary = level("levelFish");
        auto room = roomOf({ordinary, bonus[0], bonus[1]});
        // The total is set directly instead of through best scores, so each case can sit exactly
        // where it needs to against 100 and 150.
        room->totalScore->setValue(c.roomTotal);
        auto result = room->unlockNextBonusLevel();
        EXPECT_EQ(bonus[0]->locked->value(), c.firstLocked);
        EXPECT_EQ(bonus[1]->locked->value(), c.secondLocked);
        // The ordinary level has a threshold of 0, which any total reaches. Its lock shows that
        // the bonus rule passes over levels without a threshold.
        EXPECT_TRUE(ordinary->locked->value());
        EXPECT_EQ(result, c.returned < 0 ? nullptr : bonus[c.returned]);
    }

    // A bonus level that is open already is not returned again.
    auto open = level("levelTank", 100);
    open->locked->setValue(false);
    auto room = roomOf({open});
    // 500 is well above the threshold of 100, so only the open lock can explain the null result.
    room->totalScore->setValue(500);
    EXPECT_EQ(room->unlockNextBonusLevel(), nullptr);
}

TEST(Room, BonusRuleOpensADateLevelOnlyOnceItsMomentHasCome) {
    // Has to stand before the clock is read: the moment now + 60000 is reached by the two advances
    // below, 59999 and 1.
    support::HeadlessRuntime rt;  // the virtual clock
    const double now = platform::runtime::Clock::current().epochMillis();
    auto holiday = std::make_shared<HolidayLevel>("levelClown");  // 31 December 2013: long past
    auto later = level("levelShip", 0, now + 60'000);
    auto room = roomOf({holiday, later});

    EXPECT_EQ(room->unlockNextBonusLevel(), holiday);
    EXPECT_TRUE(later->locked->value());
    rt.advance(59'999);
    // The holiday level is open by now and the later one still lacks a millisecond, so there is
    // nothing to open.
    EXPECT_EQ(room->unlockNextBonusLevel(), nullptr);
    rt.advance(1);
    // The clock now equals timeToUnlock exactly, and that is enough to open the level.
    EXPECT_EQ(room->unlockNextBonusLevel(), later);
    EXPECT_FALSE(later->locked->value());
}

TEST(Room, TotalIsTheSumOfTheBestScoresAndFollowsOnlyChanges) {
    auto fish = level("levelFish");
    auto ball = level("levelBall");
    auto room = roomOf({fish, ball});
    int changes = 0;
    // Declared after the counter and so destroyed before it, since the listener holds a reference
    // to that counter.
    auto counted =
        room->totalScore->scoped(room->totalScore->bindListener([&](BindingEvent&) { ++changes; }));

    fish->bestScore->setValue(30);
    ball->bestScore->setValue(45);
    EXPECT_EQ(room->totalScore->value(), 75u);
    EXPECT_EQ(changes, 2);
    // The same score again leaves the sum at 30 + 45 = 75, so no third change may be reported.
    ball->bestScore->setValue(45);
    EXPECT_EQ(changes, 2);

    // Scores from a damaged store never wrap the total round.
    fish->bestScore->setValue(4'000'000'000u);
    // The true sum is 8,000,000,000, above the 32-bit limit of 4,294,967,295. Plain unsigned
    // addition would give 3,705,032,704; the total has to stop at the limit instead.
    ball->bestScore->setValue(4'000'000'000u);
    EXPECT_EQ(room->totalScore->value(), UINT32_MAX);
}

TEST(Room, ALevelMarkedUpWithABestScoreCountsAtOnce) {
    auto fish = level("levelFish");
    // Set before the room exists, so the room sees no change event and has to take the score from
    // the level as it stands when it is handed over.
    fish->bestScore->setValue(20);
    auto room = roomOf({fish});
    EXPECT_EQ(room->totalScore->value(), 20u);
}

}  // namespace
}  // namespace corvath::games::brambletap::model
