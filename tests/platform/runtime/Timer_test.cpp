/*
 * Drives Timer on a VirtualLoop, whose clock moves only when a test advances it or consumes time
 * in a handler, so tick times can be compared exactly. Logged joins the two: its listeners turn
 * ticks and completions into timestamped strings, and an optional hook lets a script act from
 * inside a tick. The table test runs one script per case against a fresh loop and compares log and
 * count; the remaining tests cover long runs, ordering, bad or huge delays, destruction and
 * throwing handlers. A timer has to be started before the loop is advanced for it to tick.
 */
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Timeout.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/LogCapture.h"

using namespace platform::runtime;
using platform::events::Event;

namespace {

// A timer whose events are logged as "timer1@10" (count, then ms).
struct Logged {
    VirtualLoop& loop;
    std::shared_ptr<Timer> timer;
    std::vector<std::string> log;
    // Called at the end of the TIMER listener, so a hook that stops, resets or throws still leaves
    // its own tick in the log.
    std::function<void(Timer&)> onTick;
    Logged(VirtualLoop& l, double delayMs, int repeat)
        : loop(l), timer(std::make_shared<Timer>(delayMs, repeat)) {
        (void)timer->addEventListener(Timer::TIMER, [this](Event&) {
            log.push_back("timer" + std::to_string(timer->currentCount()) + "@" + ms());
            if (onTick) onTick(*timer);
        });
        (void)timer->addEventListener(Timer::TIMER_COMPLETE, [this](Event&) {
            // The suffix makes a wrong state visible in the text: expected entries read plain
            // "complete@30", so the timer must already report itself stopped when TIMER_COMPLETE
            // is dispatched.
            log.push_back("complete@" + ms() + (timer->running() ? " running" : ""));
        });
    }
    // The loop's clock counts microseconds, so 10000 becomes "10"; the integer division drops any
    // fraction of a millisecond.
    std::string ms() const { return std::to_string(loop.now() / 1000); }
};

}  // namespace

TEST(Timer, FollowsItsLifecycleOnTheVirtualClock) {
    struct Case {
        const char* name;
        double delayMs;
        int repeat;
        std::function<void(Logged&)> script;  // runs after start, drives the loop
        std::vector<std::string> expected;
        int finalCount;
    };
    const Case cases[] = {
        {"completes at the repeat count, timer before timerComplete",
         10,
         3,
         [](Logged& t) { t.loop.advance(100); },
         {"timer1@10", "timer2@20", "timer3@30", "complete@30"},
         3},
        {"stop keeps the count and start resumes from now",
         10,
         0,
         [](Logged& t) {
             // Ticks fall at 10 and 20 and the stop comes at 25. The restart at 55 arms a whole
             // new delay, giving 65, not the 5 ms that were left when it stopped.
             t.loop.advance(25);
             t.timer->stop();
             t.loop.advance(30);
             t.timer->start();
             t.loop.advance(10);
         },
         {"timer1@10", "timer2@20", "timer3@65"},
         3},
        {"start after completion restarts the count",
         10,
         2,
         [](Logged& t) {
             // The run completes at 20 and the clock goes on to 30. Starting there counts from
             // zero again, with ticks at 40 and 50, so the final count is 2 and not 4.
             t.loop.advance(30);
             t.timer->start();
             t.loop.advance(30);
         },
         {"timer1@10", "timer2@20", "complete@20", "timer1@40", "timer2@50", "complete@50"},
         2},
        {"start while running has no effect",
         10,
         0,
         [](Logged& t) {
             // Were the second start at 5 to arm the timer afresh, the tick would move to 15 and
             // the log would still be empty at 10.
             t.loop.advance(5);
             t.timer->start();
             t.loop.advance(5);
         },
         {"timer1@10"},
         1},
        {"stop inside timer prevents timerComplete",
         10,
         2,
         [](Logged& t) {
             // The second tick is also the last one, so the stop lands between TIMER and the
             // TIMER_COMPLETE that would have followed it.
             t.onTick = [](Timer& timer) {
                 if (timer.currentCount() == 2) timer.stop();
             };
             t.loop.advance(50);
         },
         {"timer1@10", "timer2@20"},
         2},
        {"reset inside timer clears the count and stops",
         10,
         2,
         [](Logged& t) {
             // The entry reads timer1 because it was written before the hook ran; the count
             // checked afterwards is the cleared one, 0.
             t.onTick = [](Timer& timer) { timer.reset(); };
             t.loop.advance(50);
         },
         {"timer1@10"},
         0},
        {"a new delay while running moves the next tick to now + delay",
         10,
         0,
         [](Logged& t) {
             // At 14 the next tick is due at 20. The new delay replaces that with 14 + 30 = 44,
             // then 74; the run ends at 84, before the one at 104.
             t.loop.advance(14);
             t.timer->setDelay(30);
             t.loop.advance(70);
         },
         {"timer1@10", "timer2@44", "timer3@74"},
         3},
        {"a late tick fires once and the next runs from now",
         10,
         0,
         [](Logged& t) {
             // The first handler moves the clock from 10 to 35, past the ticks due at 20 and 30.
             // They are not made up one by one: the next comes at 35 + 10 = 45.
             t.onTick = [&t](Timer& timer) {
                 if (timer.currentCount() == 1) t.loop.consumeMs(25);
             };
             t.loop.advance(60);
         },
         {"timer1@10", "timer2@45", "timer3@55"},
         3},
        {"a slightly late tick keeps the cadence",
         10,
         0,
         [](Logged& t) {
             // Here the handler ends at 14, before the tick due at 20, so that time stands.
             // Counting from the end of the handler would give 24.
             t.onTick = [&t](Timer& timer) {
                 if (timer.currentCount() == 1) t.loop.consumeMs(4);
             };
             t.loop.advance(30);
         },
         {"timer1@10", "timer2@20", "timer3@30"},
         3},
        {"a delay under 1 ms counts as 1 ms",
         0,
         3,
         [](Logged& t) { t.loop.advance(10); },
         {"timer1@1", "timer2@2", "timer3@3", "complete@3"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own clock starting at zero. The loop is declared before Logged, which
        // keeps a reference to it, and so outlives it.
        VirtualLoop loop;
        Logged t(loop, c.delayMs, c.repeat);
        t.timer->start();
        c.script(t);
        EXPECT_EQ(t.log, c.expected);
        EXPECT_EQ(t.timer->currentCount(), c.finalCount);
    }
}

TEST(Timer, ARepeatCountOf2147483647RunsOn) {
    VirtualLoop loop;
    // The largest 32-bit int as a repeat count: adding one to it anywhere would overflow. 10000 ms
    // at 10 ms a tick makes the 1000 ticks expected below.
    Logged t(loop, 10, 2147483647);
    t.timer->start();
    loop.advance(10'000);
    EXPECT_EQ(t.timer->currentCount(), 1000);
    EXPECT_TRUE(t.timer->running());
}

TEST(Timer, TimersAndTimeoutsDueAtOneInstantFireInArmingOrder) {
    VirtualLoop loop;
    std::vector<std::string> log;
    // Listeners are added to a first, but b is armed first, so the order of adding listeners
    // cannot produce the expected log.
    Timer b(10, 1), a(10, 1);
    (void)a.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("a"); });
    (void)b.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("b"); });
    b.start();
    setTimeout([&] { log.push_back("timeout"); }, 10);
    a.start();
    loop.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "timeout", "a"}));
}

TEST(Timer, RefusesABadDelayAndIsSafeToDestroyAnywhere) {
    // NaN compares false with everything, so a check written only as "less than zero" would let it
    // through.
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Timer{bad}, std::invalid_argument);
        // The setter has to apply the same check as the constructor, on a timer that already holds
        // a valid delay.
        Timer ok(5);
        EXPECT_THROW(ok.setDelay(bad), std::invalid_argument);
    }
    VirtualLoop loop;
    int ticks = 0;
    auto timer = std::make_shared<Timer>(10);
    (void)timer->addEventListener(Timer::TIMER, [&](Event&) {
        // Counted before the reset, since this closure belongs to a listener of the timer being
        // dropped and may go with it.
        ++ticks;
        timer.reset();  // destroyed inside its own tick
    });
    timer->start();
    // Sole ownership by a unique_ptr shows that a timer need not be held by a shared_ptr to be
    // armed and destroyed. The loop then runs past its due time of 5 ms.
    auto other = std::make_unique<Timer>(5);
    other->start();
    other.reset();  // destroyed while armed
    loop.advance(50);
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, AHugeDelayNeverTicksWithinARun) {
    VirtualLoop loop;
    int ticks = 0;
    // On a microsecond clock 1e16 ms is 1e19, already above the signed 64-bit maximum of about
    // 9.2e18, so a plain conversion to such an integer would overflow and could put the due time
    // in the past.
    for (double huge : {1e16, 1e20, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(huge);
        auto timer = std::make_shared<Timer>(huge);
        (void)timer->addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
        timer->start();
        auto moved = std::make_shared<Timer>(10);
        (void)moved->addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
        moved->start();
        moved->setDelay(huge);  // while running: the next tick moves out of reach
        bool timedOut = false;
        // A Timeout takes the same delays, so it has to keep an unreachable due time out of the
        // run as well.
        Timeout timeout([&] { timedOut = true; }, huge);
        loop.advance(100'000);
        EXPECT_EQ(ticks, 0);
        EXPECT_FALSE(timedOut);
        EXPECT_TRUE(timer->running());
    }
}

TEST(Timer, AThrowingTickHandlerLeavesTheTimerTickingOrIdleNeverStuck) {
    VirtualLoop loop;
    // With rethrowing off, a handler's exception is logged and advance carries on; otherwise it
    // could end the test at the first tick.
    loop.setRethrow(false);
    support::LogCapture log;
    Logged forever(loop, 10, 0);
    forever.onTick = [](Timer&) { throw std::runtime_error("boom"); };
    Logged twice(loop, 10, 2);
    twice.onTick = [](Timer&) { throw std::runtime_error("boom"); };
    forever.timer->start();
    twice.timer->start();
    // Reaches the ticks at 10, 20 and 30 but not 40, hence the count of 3 for the endless timer.
    loop.advance(35);
    EXPECT_EQ(forever.timer->currentCount(), 3);
    EXPECT_TRUE(forever.timer->running());
    // The last tick threw, so no completion entry follows it, yet the timer must still have gone
    // idle.
    EXPECT_EQ(twice.log, (std::vector<std::string>{"timer1@10", "timer2@20"}));
    EXPECT_FALSE(twice.timer->running());
    EXPECT_TRUE(log.contains("boom")) << log.text();
    twice.timer->start();  // restarts its count like any completed timer
    // Started at 35, it ticks at 45 with a count of 1, so the earlier 2 was not carried over.
    loop.advance(10);
    EXPECT_EQ(twice.timer->currentCount(), 1);
}
