/*
 * Drives a timer by hand through advanceTime() and checks the text, colour and completion that
 * follow. A test takes the label, starts the clock with a total and a flag for counting down,
 * hooks a callback on the future that start() returns, then advances. The label is brought up to
 * date inside start(), advanceTime() and appendTime(), so it can be read right after each call.
 * The two tests outside the fixture put the timer on a juggler and combine it with a locale
 * prefix.
 */
#include "framework/gaming/components/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/locale/LocaleWorld.h"

namespace corvath::gaming::components {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000;

// A clock labelled as the play screen labels it (without the prefix).
std::shared_ptr<Timer> clock(const std::string& format = "ss:S") {
    // The label is made here with its colour; tests call label() again to get hold of the field
    // they read.
    auto t = std::make_shared<Timer>(format);
    t->label("", "Gabriela", 88, WHITE, false, true);
    return t;
}

class TimerTest : public ::testing::Test {
protected:
    // No test body names it; it is here to exist for the whole of each test.
    test::GamingRuntime rt;
};

TEST_F(TimerTest, FormatsTheTimeByItsTokens) {
    struct Case {
        const char* format;
        double at;
        const char* text;
    };
    // 3725 s is 1 x 3600 + 2 x 60 + 5, hence 01:02:05; without an hour token the minutes take it
    // all, 62 x 60 + 5. A doubled letter pads to two digits and a single one does not, while
    // characters that are no token, such as the brackets, pass through.
    const Case cases[] = {
        {"mm:ss.SSS", 75.25, "01:15.250"},
        {"hh:mm:ss", 3725, "01:02:05"},
        {"mm:ss", 3725, "62:05"},  // without hours, every minute
        {"ss", 125, "125"},        // filled, never cut
        {"h:m:s", 3725, "1:2:5"},
        {"ss:S", 45.3, "45:3"},
        {"ss.SS", 1.257, "01.25"},  // the fraction is cut, not rounded
        {"S", 2.5, "25"},           // tenths of all the time there is
        {"[ss]", 7, "[07]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        auto t = std::make_shared<Timer>(c.format);
        auto label = t->label();
        // A countdown shows its starting value before any advance, so the label reads exactly the
        // time of the case.
        t->start(c.at, true);
        EXPECT_EQ(label->textLocalized(), c.text);
    }
}

TEST_F(TimerTest, ACountdownShowsItsStartThenCountsToZeroAndCompletesOnce) {
    auto t = std::make_shared<Timer>("ss:S");
    auto label = t->label("", "Gabriela", 88, WHITE, false, true);
    int completed = 0;
    std::string textAtCompletion;
    t->start(45, true)->then([&] {
        ++completed;
        textAtCompletion = label->textLocalized();
    });
    EXPECT_EQ(label->textLocalized(), "45:0");
    // 37 steps of 0.01 take 0.37 s, leaving 44.63; the tenth is cut, so the label reads 44:6. The
    // steps add up with rounding errors, which is why the time is compared with a tolerance.
    for (int i = 0; i < 37; ++i) t->advanceTime(0.01);
    EXPECT_EQ(label->textLocalized(), "44:6");
    EXPECT_DOUBLE_EQ(t->currentTime(), 44.63);
    // Overshoots by more than 5 s: the time stops at 0 instead of going negative, and the label
    // already reads 00:0 when the callback runs.
    t->advanceTime(50);
    EXPECT_EQ(label->textLocalized(), "00:0");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(textAtCompletion, "00:0");
    t->advanceTime(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->currentTime(), 0);
    EXPECT_EQ(t->totalTime(), 45);
}

TEST_F(TimerTest, ACountUpStopsAtItsTotalAndCompletes) {
    auto t = clock("mm:ss.SSS");
    auto label = t->label();
    int completed = 0;
    // Without the second argument the clock runs from 0 up to the total. 75 s is still short of
    // 75.25; one more second would make 76 and is held at the total.
    t->start(75.25)->then([&] { ++completed; });
    EXPECT_EQ(label->textLocalized(), "00:00.000");
    t->advanceTime(75);
    EXPECT_EQ(completed, 0);
    t->advanceTime(1);
    EXPECT_EQ(label->textLocalized(), "01:15.250");
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, TheCountdownStyleHoldsForTheLastFiveSecondsOnceItIsSet) {
    auto t = std::make_shared<Timer>("ss:S");
    auto label = t->label("", "Gabriela", 88, WHITE);
    t->start(6, true);
    t->advanceTime(0.5);
    EXPECT_EQ(label->color(), WHITE);  // none set yet
    t->countdownLabelFormat("Gabriela", 88, RED);
    EXPECT_EQ(label->color(), WHITE);  // 5.5 s left
    t->advanceTime(0.5);
    EXPECT_EQ(label->color(), RED);  // exactly 5 s
    t->advanceTime(10);
    EXPECT_EQ(label->color(), RED);  // down to 0

    t->start(5, true);
    EXPECT_EQ(label->color(), RED);  // from the start at 5 s or less
    t->start(8);                     // a count-up is never in the countdown style
    // One second is left of the 8, well inside the last five, and the colour is still the normal
    // one.
    t->advanceTime(7);
    EXPECT_EQ(label->color(), WHITE);
}

TEST_F(TimerTest, AppendTimeMovesWhatIsLeftAndCanEndTheCountdownInsideTheCall) {
    auto t = clock();
    auto label = t->label("", "Gabriela", 88, WHITE);
    t->countdownLabelFormat("Gabriela", 88, RED);
    int completed = 0;
    t->start(10, true)->then([&] { ++completed; });
    t->advanceTime(7);
    EXPECT_EQ(label->color(), RED);
    // 3 s are left of 10; adding 5 makes 8 left of a total of 15. That is above the five second
    // limit, so the normal colour comes back.
    t->appendTime(5);
    EXPECT_EQ(t->currentTime(), 8);
    EXPECT_EQ(t->totalTime(), 15);
    EXPECT_EQ(label->textLocalized(), "08:0");
    EXPECT_EQ(label->color(), WHITE);

    t->advanceTime(5);
    // 3 s are left, so taking 10 away would give -7; the time is held at 0 and the callback runs
    // before appendTime() returns.
    t->appendTime(-10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label->textLocalized(), "00:0");
    t->appendTime(5);  // an ended countdown stays ended
    EXPECT_EQ(t->currentTime(), 0);
    t->advanceTime(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, ACountUpNeverShowsLessThanZero) {
    auto t = clock();
    auto label = t->label();
    t->start(30);
    t->advanceTime(2);
    // On a count-up the added time goes onto the total, 30 + 5, and comes off the time shown: 2 -
    // 5 would be -3, held at 0.
    t->appendTime(5);
    EXPECT_EQ(t->currentTime(), 0);
    EXPECT_EQ(t->totalTime(), 35);
    EXPECT_EQ(label->textLocalized(), "00:0");
}

TEST_F(TimerTest, AClockStartedAtItsEndCompletesAtTheFirstAdvanceAfterStart) {
    auto t = clock();
    int completed = 0;
    // start() does not complete the future itself even with nothing to count, so there is still
    // time to attach the callback; an advance of 0 is then enough.
    auto future = t->start(0, true);
    future->then([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    t->advanceTime(0);
    EXPECT_EQ(completed, 1);
    t->advanceTime(0.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, ANewStartLeavesTheEarlierFutureWaitingForever) {
    auto t = clock();
    int first = 0, second = 0;
    t->start(1, true)->then([&] { ++first; });
    // The second start replaces the future that the clock will complete; the first one is dropped
    // without being called.
    t->start(2, true)->then([&] { ++second; });
    t->advanceTime(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, BeforeLabelAndStartItShowsNothingAndNeverCompletes) {
    auto t = std::make_shared<Timer>("ss:S");
    // Advancing or appending before start() changes nothing: both times stay NaN, and a label made
    // then is empty, prefix included.
    t->advanceTime(1);
    t->appendTime(5);
    EXPECT_TRUE(std::isnan(t->currentTime()));
    EXPECT_TRUE(std::isnan(t->totalTime()));
    auto label = t->label("${game_time}: ");
    EXPECT_EQ(label->textLocalized(), "");  // not started

    auto unlabelled = std::make_shared<Timer>("ss:S");
    int completed = 0;
    unlabelled->start(3, true)->then([&] { ++completed; });
    unlabelled->advanceTime(1);
    EXPECT_EQ(unlabelled->currentTime(), 2);  // it counts
    auto late = unlabelled->label();
    EXPECT_EQ(late->textLocalized(), "02:0");  // and shows the time once labelled
    unlabelled->advanceTime(2);
    EXPECT_EQ(completed, 1);
}

TEST(TimerOnAJuggler, CountsOnlyWhileItsJugglerRunsIt) {
    // Needs a runtime of its own, since the juggler is reached through its GPU side.
    test::GamingRuntime rt({.withGpu = true});
    auto t = clock();
    auto label = t->label();
    int completed = 0;
    rt.gpu().juggler().add(t);
    t->start(1, true)->then([&] { ++completed; });
    // A step of 1/64 s is a power of two and adds up without rounding, so the time can be compared
    // exactly.
    rt.rt().runFrames(32);  // half a second at 64 frames per second
    EXPECT_EQ(t->currentTime(), 0.5);
    rt.gpu().juggler().remove(t.get());
    // A full second of frames passes while the timer is off the juggler, twice what it had left,
    // and none of it counts.
    rt.rt().runFrames(64);
    EXPECT_EQ(t->currentTime(), 0.5);
    EXPECT_EQ(completed, 0);
    rt.gpu().juggler().add(t);
    // 32 + 31 frames make 63/64 s, one frame short of the total; the next one ends it.
    rt.rt().runFrames(31);
    EXPECT_EQ(completed, 0);
    rt.rt().runFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label->textLocalized(), "00:0");
    rt.rt().runFrames(10);
    EXPECT_EQ(completed, 1);
}

TEST(TimerWithALocalePrefix, ShowsThePrefixInTheCurrentLanguageWhileTheTimeCounts) {
    test::LocaleWorld world;
    world.write("locale/en.xml", test::LocaleWorld::table({{"game_time", "Time"}}));
    world.write("locale/ru.xml", test::LocaleWorld::table({{"game_time", "Время"}}));
    world.registerBundle("en");
    world.registerBundle("ru");
    world.manager()->setLocale("en");
    world.settle();
    auto t = std::make_shared<Timer>("ss:S");
    auto label = t->label("${game_time}: ", "Gabriela", 88, WHITE, false, true);
    t->start(45, true);
    t->advanceTime(0.5);
    EXPECT_EQ(label->textLocalized(), "Time: 44:5");
    world.manager()->setLocale("ru");
    world.settle();
    // The language changes without an advance: the label's template holds the prefix key together
    // with the time, so resolving it again is enough.
    EXPECT_EQ(label->textLocalized(), "Время: 44:5");
    // 44.5 - 0.25 is 44.25, cut to 44:2.
    t->advanceTime(0.25);
    EXPECT_EQ(label->textLocalized(), "Время: 44:2");
    EXPECT_EQ(label->text(), "${game_time}: 44:2");
}

}  // namespace
}  // namespace corvath::gaming::components
