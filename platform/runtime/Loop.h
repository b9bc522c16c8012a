#pragma once
// The single-threaded event loop, the same in play (RealLoop) and in tests
// (VirtualLoop). One iteration:
//   1. OS events and injected input, each handled at once (the EventSource);
//   2. posted tasks, first in first out; tasks posted meanwhile wait a turn;
//   3. due timers and timeouts: every entry due at the time read once, in (due,
//      arming) order; one armed during this step waits for a later iteration;
//   4. the frame, when due: the phase handlers, phase by phase (FramePhase);
//   5. sleep until the earliest timer, the next frame or an OS event.
// Frames: the interval is round(1e6 / frameRate) us, the first frame is due one
// interval after the loop was made; a frame due at D that runs at N schedules the
// next at D + interval if that is after N, else at N + interval (no bursts).
// Each unit of work (one input event, task, timer firing, frame handler,
// enter-frame listener) runs through runUnit: the real loop logs
// "[platform] uncaught exception in <unit>: <what>" and goes on; the virtual loop
// rethrows unless setRethrow(false). exit() ends the loop after the current unit.
// Loop::current() is the most recently made loop still alive; timers, timeouts
// and posted work made without naming a loop use it.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/TimerQueue.h"

namespace platform::runtime {

// The steps of one frame, in this fixed order. Within a phase, handlers run in
// registration order.
enum class FramePhase {
    Setup,        // pending GPU context creation, then a GPU list's root creation
    EnterFrame,   // the classic "enterFrame" broadcast (registered by the runtime)
    Touch,        // the GPU list's touch queue
    Advance,      // the main juggler, by FrameContext::dtSec
    Draw,         // clear and the GPU layer
    DrawClassic,  // the classic layer, above the GPU layer
    Present,      // show the composed frame
};
inline constexpr int kFramePhaseCount = 7;
const char* framePhaseName(FramePhase phase);

struct FrameContext {
    std::int64_t nowMicros = 0;  // when this frame runs
    double dtSec = 0;            // since the previous frame (or the loop's start)
    std::uint64_t index = 0;     // 1 for the first frame
};
using FrameHandler = std::function<void(const FrameContext&)>;

// Where step 1's events come from: the runtime, over a back end.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Handles every pending OS event and injected input, each through runUnit.
    virtual void pumpEvents() = 0;
    // Whether input is waiting (the virtual loop then iterates without moving time).
    virtual bool hasPendingEvents() const = 0;
    // Sleeps until an OS event arrives or timeoutMs passed (real loop only).
    virtual void waitEvents(int timeoutMs) = 0;
    // Thread-safe: ends a waitEvents early.
    virtual void wake() = 0;
};

class Loop {
public:
    virtual ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop* current();
    // current(), or throws std::logic_error("No runtime loop").
    static Loop& require();

    Clock& clock() const { return clock_; }
    std::int64_t nowMicros() const { return clock_.nowMicros(); }

    // Runs the task in step 2 of a later iteration. Thread-safe: SDL's timer and
    // audio threads hand their results to the loop only this way.
    void post(std::function<void()> task);

    // The timer queue, shared weakly with Timer and Timeout.
    const std::shared_ptr<TimerQueue>& timers() const { return timers_; }

    double frameRate() const { return frameRate_; }
    // Clamped to [0.01, 1000]; NaN is ignored. Moves the next frame to the last
    // frame + the new interval, or to now if that has passed.
    void setFrameRate(double fps);
    std::int64_t frameIntervalMicros() const { return intervalMicros_; }
    std::int64_t nextFrameMicros() const { return nextFrameMicros_; }
    std::uint64_t frameCount() const { return frameCount_; }
    Subscription onFrame(FramePhase phase, FrameHandler handler);

    // Not owned; the runtime sets itself here and clears itself when it dies.
    void setEventSource(EventSource* source) { source_ = source; }
    EventSource* eventSource() const { return source_; }

    void exit(int code = 0);
    bool exiting() const { return exiting_; }
    int exitCode() const { return exitCode_; }

    void setRethrow(bool rethrow) { rethrow_ = rethrow; }
    bool rethrows() const { return rethrow_; }
    void runUnit(std::string_view unit, const std::function<void()>& work);

    // Iterates and sleeps until exit(); returns the exit code.
    int run();

protected:
    Loop(Clock& clock, bool rethrow);
    // Steps 1 to 4 at the clock's current time.
    void iterate();
    // The time of the earliest timer or frame; now when tasks or input wait.
    std::int64_t nextDeadlineMicros() const;
    // Step 5.
    virtual void sleepUntil(std::int64_t deadlineMicros) = 0;
    // Ends a sleep from another thread.
    virtual void wakeFromOtherThread();

private:
    void runPostedTasks();
    void runDueTimers();
    void runFrame();

    Clock& clock_;
    bool rethrow_;
    std::thread::id thread_ = std::this_thread::get_id();
    EventSource* source_ = nullptr;
    std::shared_ptr<TimerQueue> timers_;

    mutable std::mutex tasksMutex_;
    std::deque<std::function<void()>> tasks_;

    double frameRate_ = 60;
    std::int64_t intervalMicros_;
    std::int64_t lastFrameMicros_;
    std::int64_t nextFrameMicros_;
    std::uint64_t frameCount_ = 0;
    HandlerList<void(const FrameContext&)> phases_[kFramePhaseCount];

    bool exiting_ = false;
    int exitCode_ = 0;
};

// Runs one unit of work under the current loop's exception policy (directly
// when no loop exists). For platform code that fans out to several listeners.
void runUnit(std::string_view unit, const std::function<void()>& work);

}  // namespace platform::runtime
