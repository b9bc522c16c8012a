/*
 * Runs one thread's work as repeated iterations, with run() alternating between iterate() and the
 * subclass's sleepUntil(). The deadline for each sleep comes from nextDeadlineMicros(), which
 * looks at the same queues, timers and frame time that the iteration serves. Only the task queue
 * is locked, because post() may come from other threads; the frame times, phases and exit flag
 * have no lock and belong to the loop's own thread. The exit flag is tested between steps and
 * between units, so a unit that calls exit() finishes and the next one does not start.
 */
#include "platform/runtime/Loop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/LiveInstances.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {
LiveInstances<Loop>& loops() {
    static LiveInstances<Loop> live;
    return live;
}

// At 60 fps this gives round(16666.67) = 16667 us. The clamp in setFrameRate() keeps results
// between 1000 and 100,000,000 us, so the division never sees zero.
std::int64_t intervalFor(double fps) {
    return std::llround(1e6 / fps);
}
}  // namespace

const char* framePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Setup:
            return "frame setup";
        case FramePhase::EnterFrame:
            return "enterFrame";
        case FramePhase::Touch:
            return "touch processing";
        case FramePhase::Advance:
            return "juggler advance";
        case FramePhase::Draw:
            return "render";
        case FramePhase::DrawClassic:
            return "classic render";
        case FramePhase::Present:
            return "present";
    }
    return "frame";
}

Loop::Loop(Clock& clock, bool rethrow)
    : clock_(clock),
      rethrow_(rethrow),
      timers_(std::make_shared<TimerQueue>(clock)),
      intervalMicros_(intervalFor(frameRate_)),
      lastFrameMicros_(clock.nowMicros()),
      nextFrameMicros_(lastFrameMicros_ + intervalMicros_) {
    loops().add(this);
}

Loop::~Loop() {
    loops().remove(this);
}

Loop* Loop::current() {
    return loops().newest();
}

Loop& Loop::require() {
    Loop* loop = loops().newest();
    if (!loop) throw std::logic_error("No runtime loop");
    return *loop;
}

void Loop::post(std::function<void()> task) {
    {
        std::lock_guard lock(tasksMutex_);
        tasks_.push_back(std::move(task));
    }
    // The loop's own thread is awake and needs no wake: nextDeadlineMicros() finds the queue
    // non-empty and returns now. The lock is released first, so the woken thread does not have to
    // wait for it.
    if (std::this_thread::get_id() != thread_) wakeFromOtherThread();
}

void Loop::wakeFromOtherThread() {
    if (source_) source_->wake();
}

void Loop::setFrameRate(double fps) {
    if (std::isnan(fps)) return;
    frameRate_ = std::clamp(fps, 0.01, 1000.0);
    intervalMicros_ = intervalFor(frameRate_);
    // With the last frame at 1,000,000 us, a change to 10 fps puts the next at 1,100,000; if it is
    // already 1,250,000, the frame is due at once.
    nextFrameMicros_ = std::max(lastFrameMicros_ + intervalMicros_, nowMicros());
}

Subscription Loop::onFrame(FramePhase phase, FrameHandler handler) {
    return phases_[static_cast<int>(phase)].add(std::move(handler));
}

void Loop::exit(int code) {
    if (exiting_) return;
    exiting_ = true;
    exitCode_ = code;
}

void Loop::runUnit(std::string_view unit, const std::function<void()>& work) {
    if (rethrow_) {
        work();
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        trace("[platform] uncaught exception in " + std::string(unit) + ": " + e.what());
    } catch (...) {
        trace("[platform] uncaught exception in " + std::string(unit) + ": unknown exception");
    }
}

void runUnit(std::string_view unit, const std::function<void()>& work) {
    if (auto* loop = Loop::current())
        loop->runUnit(unit, work);
    else
        work();
}

void Loop::iterate() {
    if (exiting_) return;
    if (source_) source_->pumpEvents();
    if (exiting_) return;
    runPostedTasks();
    if (exiting_) return;
    runDueTimers();
    if (exiting_) return;
    if (nowMicros() >= nextFrameMicros_) runFrame();
}

void Loop::runPostedTasks() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(tasksMutex_);
        batch.swap(tasks_);
    }
    // Whatever a throwing task (or exit) leaves unrun goes back to the front.
    struct Requeue {
        Loop& loop;
        std::deque<std::function<void()>>& rest;
        ~Requeue() {
            if (rest.empty()) return;
            std::lock_guard lock(loop.tasksMutex_);
            // Inserting at the front keeps first in, first out order: the leftovers were posted
            // before anything that arrived while the batch ran.
            loop.tasks_.insert(loop.tasks_.begin(), std::make_move_iterator(rest.begin()),
                               std::make_move_iterator(rest.end()));
        }
    } requeue{*this, batch};
    while (!batch.empty() && !exiting_) {
        auto task = std::move(batch.front());
        // Removed before it runs, so a task that throws is not put back and run a second time.
        batch.pop_front();
        runUnit("posted task", task);
    }
}

void Loop::runDueTimers() {
    for (const auto& key : timers_->dueAt(nowMicros())) {
        if (exiting_) return;
        // The due list is fixed before the first firing, but each entry is claimed only when its
        // turn comes; one that take() no longer yields is skipped.
        if (auto fire = timers_->take(key)) runUnit("timer", fire);
    }
}

void Loop::runFrame() {
    const auto now = nowMicros();
    const auto due = nextFrameMicros_;
    // For a frame due at 16667 with an interval of 16667: run at 20000, the next is due at 33334,
    // which keeps the rhythm; run at 50000, it is due at 66667, so missed frames are dropped. This
    // is set before the handlers run, so a setFrameRate() call inside one is not overwritten.
    nextFrameMicros_ = due + intervalMicros_ > now ? due + intervalMicros_ : now + intervalMicros_;
    const FrameContext frame{now, static_cast<double>(now - lastFrameMicros_) / 1e6, ++frameCount_};
    lastFrameMicros_ = now;
    for (int p = 0; p < kFramePhaseCount; ++p) {
        const char* unit = framePhaseName(static_cast<FramePhase>(p));
        const bool stopped = phases_[p].forEach([&](const FrameHandler& handler) {
            // Each handler is its own unit, so when exceptions are logged, a failing handler does
            // not keep the later ones or later phases from running.
            runUnit(unit, [&] { handler(frame); });
            return exiting_;
        });
        if (stopped) return;
    }
}

std::int64_t Loop::nextDeadlineMicros() const {
    const auto now = nowMicros();
    {
        std::lock_guard lock(tasksMutex_);
        if (!tasks_.empty()) return now;
    }
    if (source_ && source_->hasPendingEvents()) return now;
    auto next = nextFrameMicros_;
    if (auto timer = timers_->earliestDue()) next = std::min(next, *timer);
    return next;
}

int Loop::run() {
    while (!exiting_) {
        iterate();
        if (exiting_) break;
        sleepUntil(nextDeadlineMicros());
    }
    return exitCode_;
}

}  // namespace platform::runtime
