/*
 * Pins down the order and timing of the event loop, using a VirtualLoop whose clock moves only
 * when a test advances it or uses up time. An iteration takes input first, then posted tasks, then
 * due timers, then the frame with its phases, and work added during a step may have to wait for a
 * later iteration. Most tests append to a log or a list of times from inside callbacks and compare
 * the whole sequence. The last ones cover exceptions, exit, and which loop counts as current.
 */
#include "platform/runtime/Loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Timeout.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/LogCapture.h"

using namespace platform::runtime;
using platform::events::Event;

namespace {

// An event source whose input, when armed, posts a task: it shows where step 1
// sits relative to the other steps.
struct ScriptedSource : EventSource {
    std::function<void()> onPump;
    void pumpEvents() override {
        // The exchange empties onPump before the call, so an armed input fires once,
        // hasPendingEvents is already false while it runs, and the input may arm another.
        if (onPump) std::exchange(onPump, nullptr)();
    }
    bool hasPendingEvents() const override { return static_cast<bool>(onPump); }
    void waitEvents(int) override {}
    void wake() override {}
};

std::string at(const VirtualLoop& loop, const std::string& what) {
    // The loop's time is in microseconds, so 15 ms shows as "@15000".
    return what + "@" + std::to_string(loop.now());
}

}  // namespace

TEST(Loop, OneIterationRunsInputThenTasksThenTimersThenTheFrame) {
    VirtualLoop loop;
    loop.setFrameRate(64);  // frames every 15 625 us
    ScriptedSource source;
    loop.setEventSource(&source);
    std::vector<std::string> log;
    auto frame =
        loop.onFrame(FramePhase::EnterFrame, [&](const FrameContext&) { log.push_back(at(loop, "frame")); });
    // Due at the same microsecond as the first frame, which shows that timers run before the frame
    // when both are ready.
    setTimeout([&] { log.push_back(at(loop, "timeout")); }, 15.625);
    setTimeout(
        [&] {
            // Armed in the timer step at 15 ms, after that iteration's input step has passed. The
            // input is taken in the next iteration with the clock unmoved, and the task it posts
            // runs right behind it, both at 15000.
            source.onPump = [&] {
                log.push_back(at(loop, "input"));
                loop.post([&] { log.push_back(at(loop, "task")); });
            };
        },
        15);
    loop.advance(16);
    EXPECT_EQ(log, (std::vector<std::string>{"input@15000", "task@15000", "timeout@15625", "frame@15625"}));
    // The source is declared after the loop and so is destroyed first; detaching it keeps the loop
    // from holding a dangling pointer.
    loop.setEventSource(nullptr);
}

TEST(Loop, WorkArmedDuringTheTimerStepWaitsForALaterIteration) {
    VirtualLoop loop;
    std::vector<std::string> log;
    setTimeout(
        [&] {
            log.push_back("a");
            setTimeout([&] { log.push_back("armed by a"); }, 0);
            loop.post([&] { log.push_back("posted by a"); });
        },
        5);
    setTimeout([&] { log.push_back("b"); }, 5);
    setTimeout([&] { log.push_back("zero"); }, 0);
    EXPECT_TRUE(log.empty()) << "a timeout of 0 never fires inside the call";
    loop.advance(0);
    EXPECT_EQ(log, std::vector<std::string>{"zero"});
    loop.advance(5);
    // "a" and "b" are due together and run in arming order within one timer step. What "a" added
    // comes in the next iteration, where the task step precedes the timer step, so the post runs
    // before the new timeout although it was made after it.
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a", "b", "posted by a", "armed by a"}));
    EXPECT_EQ(loop.now(), 5000);
}

TEST(Loop, AOneMillisecondTimerTicks16Or17TimesBetweenTwoFramesAt60Fps) {
    VirtualLoop loop;
    Timer timer(1);
    int ticks = 0;
    std::vector<int> perFrame;
    (void)timer.addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
    // Reads the ticks since the last frame and starts over, so each entry covers one gap. At 60
    // fps a gap is about 16.67 ms, hence 16 or 17.
    auto frame = loop.onFrame(FramePhase::Advance, [&](const FrameContext&) {
        perFrame.push_back(ticks);
        ticks = 0;
    });
    timer.start();
    loop.runFrames(13);
    ASSERT_EQ(perFrame.size(), 13u);
    // Entry 0 counts from the timer's start to the first frame, not between two frames, so it is
    // left out.
    for (size_t i = 1; i < perFrame.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(perFrame[i] == 16 || perFrame[i] == 17) << perFrame[i];
    }
}

TEST(Loop, LateFramesDoNotBurstAndTheFrameRateMovesTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(VirtualLoop&, const FrameContext&)> onFrame;
        std::vector<std::int64_t> frameTimes;
    };
    const Case cases[] = {
        {"on time", [](VirtualLoop&, const FrameContext&) {}, {15625, 31250, 46875}},
        {"a frame made late runs at once and the next is due one interval after it",
         [](VirtualLoop& l, const FrameContext& f) {
             // Frame 1 runs at 15625 and uses 40 ms, so time stands at 55625, past the 31250 when
             // frame 2 was due. It runs at once, and the next follows one interval later at 55625
             // + 15625 = 71250, without making up the missed frames.
             if (f.index == 1) l.consumeMs(40);
         },
         {15625, 55625, 71250}},
        {"a slightly late frame keeps the cadence",
         [](VirtualLoop& l, const FrameContext& f) {
             // Ends at 25625, still before the next due time of 31250, so the schedule is
             // unchanged.
             if (f.index == 1) l.consumeMs(10);
         },
         {15625, 31250, 46875}},
        {"1 fps spaces frames by a second",
         [](VirtualLoop& l, const FrameContext& f) {
             // The new rate counts from the frame that set it: 15625 + 1000000 = 1015625.
             if (f.index == 1) l.setFrameRate(1);
         },
         {15625, 1015625, 2015625}},
        {"restoring the rate runs a frame at once when the new interval has passed",
         [](VirtualLoop& l, const FrameContext& f) {
             if (f.index != 1) return;
             l.setFrameRate(1);
             // Fires at 15625 + 500000 = 515625. At 64 fps the next frame would have been due at
             // 31250, long past, so it runs at once and the following one comes at 531250.
             setTimeout([&l] { l.setFrameRate(64); }, 500);
         },
         {15625, 515625, 531250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualLoop loop;
        loop.setFrameRate(64);
        std::vector<std::int64_t> times;
        auto sub = loop.onFrame(FramePhase::Draw, [&](const FrameContext& f) {
            times.push_back(f.nowMicros);
            c.onFrame(loop, f);
        });
        loop.runFrames(3);
        EXPECT_EQ(times, c.frameTimes);
    }
}

TEST(Loop, FramePhasesRunInTheirFixedOrderWithDtAndRemovableHandlers) {
    VirtualLoop loop;
    loop.setFrameRate(64);
    std::vector<std::string> log;
    std::vector<Subscription> subs;
    // Registered in reverse, so the expected order can only come from the phases. Within a phase,
    // handlers run in the order they were added.
    const FramePhase reversed[] = {FramePhase::Present, FramePhase::DrawClassic, FramePhase::Draw,
                                   FramePhase::Advance, FramePhase::Touch,       FramePhase::EnterFrame,
                                   FramePhase::Setup};
    for (auto phase : reversed) {
        for (const char* n : {"1", "2"}) {
            subs.push_back(loop.onFrame(phase, [&log, phase, n](const FrameContext& f) {
                log.push_back(std::string(framePhaseName(phase)) + n + " dt=" + std::to_string(f.dtSec));
            }));
        }
    }
    loop.advanceToNextFrame();
    // Seven phases with two handlers each.
    ASSERT_EQ(log.size(), 14u);
    EXPECT_EQ(log.front(), "frame setup1 dt=0.015625");
    EXPECT_EQ(log[1], "frame setup2 dt=0.015625");
    EXPECT_EQ(log[2], "enterFrame1 dt=0.015625");
    EXPECT_EQ(log.back(), "present2 dt=0.015625");
    log.clear();
    // Destroying a Subscription removes its handler. Element 0 belongs to Present, the first phase
    // registered.
    subs.erase(subs.begin() + 1, subs.end());  // keeps Present #1 only
    loop.advanceToNextFrame();
    EXPECT_EQ(log, std::vector<std::string>{"present1 dt=0.015625"});
}

TEST(Loop, TheVirtualLoopRethrowsAndStaysUsable) {
    VirtualLoop loop;
    std::vector<std::string> log;
    loop.post([] { throw std::runtime_error("first"); });
    loop.post([&] { log.push_back("second"); });
    // The exception leaves advance after the first task, with the second still queued; the next
    // advance picks it up.
    EXPECT_THROW(loop.advance(0), std::runtime_error);
    loop.advance(0);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST(Loop, WithoutRethrowEachUnitIsCaughtAndLogged) {
    support::LogCapture log;
    VirtualLoop loop;
    loop.setRethrow(false);
    loop.setFrameRate(64);
    int after = 0;
    loop.post([] { throw std::runtime_error("task broke"); });
    loop.post([&] { ++after; });
    setTimeout([] { throw std::runtime_error("timeout broke"); }, 1);
    setTimeout([&] { ++after; }, 1);
    auto a = loop.onFrame(FramePhase::Advance,
                          [](const FrameContext&) { throw std::logic_error("advance broke"); });
    auto d = loop.onFrame(FramePhase::Draw, [&](const FrameContext&) { ++after; });
    loop.advanceToNextFrame();
    // One count each from the second task, the second timeout and the Draw handler: a failure ends
    // only its own callback, not the rest of its step or the frame.
    EXPECT_EQ(after, 3);
    EXPECT_TRUE(log.contains("[platform] uncaught exception in posted task: task broke")) << log.text();
    EXPECT_TRUE(log.contains("[platform] uncaught exception in timer: timeout broke"));
    EXPECT_TRUE(log.contains("[platform] uncaught exception in juggler advance: advance broke"));
}

TEST(Loop, ExitEndsTheLoopAfterTheCurrentUnit) {
    VirtualLoop loop;
    std::vector<int> ran;
    loop.post([&] { ran.push_back(1); });
    loop.post([&] {
        ran.push_back(2);
        // The task that calls exit finishes, but the task queued behind it and the timeout already
        // due do not run. The argument becomes the result of run.
        loop.exit(0);
    });
    loop.post([&] { ran.push_back(3); });
    setTimeout([&] { ran.push_back(4); }, 0);
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(loop.exiting());
}

TEST(Loop, CurrentIsTheNewestLoopAliveWhateverOrderLoopsDieIn) {
    for (bool oldestFirst : {true, false}) {
        SCOPED_TRACE(oldestFirst ? "the oldest dies first" : "the newest dies first");
        auto older = std::make_unique<VirtualLoop>();
        auto newer = std::make_unique<VirtualLoop>();
        EXPECT_EQ(Loop::current(), newer.get());
        // Whichever loop is left must become current again, along with its clock, even if it is
        // the older one.
        VirtualLoop* survivor = oldestFirst ? newer.get() : older.get();
        (oldestFirst ? older : newer).reset();
        EXPECT_EQ(Loop::current(), survivor);
        EXPECT_EQ(&Clock::current(), &survivor->virtualClock());
        // One of these two pointers is already empty, and resetting it does nothing, so both
        // orders share the same ending.
        older.reset();
        newer.reset();
        EXPECT_EQ(Loop::current(), nullptr);
        EXPECT_EQ(&Clock::current(), &Clock::real());
    }
}

TEST(Loop, RequireWithoutALoopIsAProgrammingError) {
    // A loop left alive by an earlier test would make the throws below fail for an unrelated
    // reason, so this stops the test first.
    ASSERT_EQ(Loop::current(), nullptr);
    EXPECT_THROW(Loop::require(), std::logic_error);
    EXPECT_THROW(setTimeout([] {}, 1), std::logic_error);
    Timer t(5);
    EXPECT_THROW(t.start(), std::logic_error);
    // Clearing is the exception: without a loop there is nothing to cancel, so it returns false
    // and does not throw.
    EXPECT_FALSE(clearTimeout(TimeoutId{1}));
}
