/*
 * Tests a card for a level that opens at a set moment, on the world's virtual clock, so that
 * seconds pass only when advanced. While the moment is ahead the card shows the time left,
 * refreshed by a one-second timer; a tick that finds it passed unlocks and starts the level.
 * Placing the card on the screen runs the timer while the level is locked, and removing the card
 * stops it.
 */
#include "game/views/components/itemrenderers/LevelHolidayItemRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "game/model/HolidayLevel.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/views/PickerWorld.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
namespace {

using views::test::PickerWorld;

constexpr double SECOND = 1000;
constexpr double DAY = 86400 * SECOND;

TEST(LevelHolidayItemRenderer, TheCountdownReadsDaysHoursMinutesAndWholeSecondsLeft) {
    // Fractions of a second are cut, not rounded: 59.999 reads 59s and 0.5 reads 00s. Days are
    // padded to two digits but may take more, as in 100.
    const std::pair<double, const char*> cases[] = {
        {86400 + 2 * 3600 + 3 * 60 + 4.5, "01 days 02h 03m 04s"},
        {3 * 86400 + 7 * 3600 + 5 * 60 + 9, "03 days 07h 05m 09s"},
        {100 * 86400 + 59.999, "100 days 00h 00m 59s"},
        {0.5, "00 days 00h 00m 00s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelHolidayItemRenderer::countdown(seconds), text);
}

class LevelHolidayItemRendererTest : public ::testing::Test {
protected:
    // The moment has to come from the same virtual clock the card runs on; the real time would not
    // match advance().
    double now() { return world.rt().loop().virtualClock().epochMillis(); }
    // A holiday level whose moment is the given time from now, with a play's
    // state left over (so that a start shows).
    std::shared_ptr<model::HolidayLevel> holidayIn(double ms) {
        auto level = std::make_shared<model::HolidayLevel>("levelClown");
        level->timeToUnlock = now() + ms;
        level->completed->setValue(true);
        level->openedParts.push_back(std::make_shared<model::Part>(0, 0));
        return level;
    }
    std::shared_ptr<LevelHolidayItemRenderer> cardOf(const std::shared_ptr<model::Level>& level) {
        auto card = std::make_shared<LevelHolidayItemRenderer>();
        card->prepare(level);
        return card;
    }

    PickerWorld world;
};

TEST_F(LevelHolidayItemRendererTest, APendingCardCountsDownEverySecondFromTheFirstTick) {
    // The extra second is used up by the first tick, which leaves 1 day, 2 h, 3 min and 4.5 s,
    // shown as 04s.
    auto level = holidayIn(DAY + (2 * 3600 + 3 * 60 + 4.5) * SECOND + SECOND);
    auto card = cardOf(level);
    EXPECT_TRUE(card->lock->visible());
    EXPECT_TRUE(card->shade->visible());
    EXPECT_TRUE(card->scoreBand->visible());
    EXPECT_FALSE(card->scoreText->visible());
    EXPECT_FALSE(card->candyIcon->visible());
    EXPECT_FALSE(card->bonusStamp->visible());
    EXPECT_TRUE(card->countdownText->visible());
    EXPECT_EQ(card->description->text(), "${to_unlock}");
    EXPECT_FALSE(card->isFlattened());
    EXPECT_TRUE(card->timer->running()) << "started by the locked, pending look";
    EXPECT_EQ(card->countdownText->text(), "");

    world.place(card);
    // The timer has been running since prepare, but no virtual time has passed until here, so the
    // first tick falls at exactly 1000 ms.
    world.rt().advance(999);
    EXPECT_EQ(card->countdownText->text(), "") << "empty until the first tick";
    world.rt().advance(1);
    EXPECT_EQ(card->countdownText->text(), "01 days 02h 03m 04s");
    world.rt().advance(SECOND);
    EXPECT_EQ(card->countdownText->text(), "01 days 02h 03m 03s");
    EXPECT_TRUE(level->locked->value());
}

TEST_F(LevelHolidayItemRendererTest, APassedMomentUnlocksAndStartsTheLevelWithinASecondOfArrival) {
    // A negative offset puts the moment one second in the past, while the level is still locked.
    auto level = holidayIn(-SECOND);
    auto card = cardOf(level);
    EXPECT_TRUE(card->lock->visible());
    EXPECT_FALSE(card->scoreBand->visible());
    EXPECT_FALSE(card->countdownText->visible());
    EXPECT_FALSE(card->description->visible());
    EXPECT_FALSE(card->timer->running()) << "only an arrival starts it";

    world.place(card);
    EXPECT_TRUE(card->timer->running());
    // The timer's first tick does the unlocking and starting; a start clears the completed flag
    // and the opened parts that holidayIn left set.
    world.rt().advance(SECOND);
    EXPECT_FALSE(level->locked->value());
    EXPECT_FALSE(level->completed->value()) << "started";
    EXPECT_TRUE(level->openedParts.empty());
    EXPECT_FALSE(card->timer->running());
    EXPECT_FALSE(card->lock->visible());
    EXPECT_TRUE(card->scoreBand->visible());
    EXPECT_EQ(card->scoreText->text(), "x 00");
    EXPECT_EQ(card->description->text(), "${best_score}");
    EXPECT_TRUE(card->bonusStamp->visible());
    EXPECT_FALSE(card->countdownText->visible());
    EXPECT_TRUE(world.takeSwitches().empty()) << "no navigation";
}

TEST_F(LevelHolidayItemRendererTest, LeavingStopsTheCountdownAndAReturnShowsTheOldTextUntilTheNextTick) {
    auto card = cardOf(holidayIn(10 * DAY + 0.5 * SECOND + SECOND));
    world.place(card);
    world.rt().advance(SECOND);
    EXPECT_EQ(card->countdownText->text(), "10 days 00h 00m 00s");

    world.screen().removeElement(card);
    EXPECT_FALSE(card->timer->running());
    // Time goes on for the absent card: 7 s have passed by the tick after its return, so 10 days
    // and 1.5 s become 9 days 23:59:54.5.
    world.rt().advance(5 * SECOND);
    EXPECT_EQ(card->countdownText->text(), "10 days 00h 00m 00s");

    world.place(card);
    EXPECT_TRUE(card->timer->running());
    world.rt().advance(SECOND - 1);
    EXPECT_EQ(card->countdownText->text(), "10 days 00h 00m 00s");
    world.rt().advance(1);
    EXPECT_EQ(card->countdownText->text(), "09 days 23h 59m 54s");
}

TEST_F(LevelHolidayItemRendererTest, AnOpenCardShowsItsBestScoreWithTheStampAndNeedsNoTimer) {
    // The moment is still a day ahead, but the lock alone decides: an open level shows its score
    // and runs no timer.
    auto level = holidayIn(DAY);
    level->locked->setValue(false);
    level->bestScore->setValue(7);
    auto card = cardOf(level);
    world.place(card);
    EXPECT_FALSE(card->timer->running());
    EXPECT_FALSE(card->lock->visible());
    EXPECT_EQ(card->scoreText->text(), "x 07");
    EXPECT_TRUE(card->bonusStamp->visible());
    EXPECT_FALSE(card->countdownText->visible());

    // Without a selected room a tap starts no play.
    world.model()->selectedRoom->setValue(world.model()->roomList()[1]);
    world.tapOn(*card);
    EXPECT_EQ(world.takeSwitches(), std::vector<std::string>{"switchToState game"});
    EXPECT_EQ(world.takeClicks(), 1);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::itemrenderers
