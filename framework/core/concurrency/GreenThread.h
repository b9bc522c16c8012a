#pragma once
// GreenThread: a first-in first-out queue of tasks driven by a repeating 1 ms
// runtime timer that starts one queued task per tick, so long loading work is
// spread over many ticks instead of blocking a frame.
//
//   GreenThread thread;
//   thread.schedule([&] { drawSymbol(); });                  // done on its tick
//   thread.schedule([&](std::string path) { return readFile(path); }, "a.xml")
//       ->then([] { ... });                                   // done when that future is
//
// A scheduled function takes the arguments given to schedule (bound by value)
// and returns nothing or a std::shared_ptr<Future> that completes with no
// values. The timer is not held while a started task waits for its future:
// every tick starts the next queued task, so several may be in flight and
// complete in any order. The thread stops its timer when a tick finds the queue
// empty or a task completes with the queue empty, and on pause(); schedule()
// and resume() start it again. A function that throws still completes its
// task (then the exception goes on to the loop, which logs it).
//
// Lifecycle:
//   | state   | edge                               | effect                        |
//   |---------|------------------------------------|-------------------------------|
//   | stopped | schedule / resume                  | running (timer armed)         |
//   | running | tick, queue empty / pause()        | stopped; the queue is kept    |
//   | running | tick                               | the first task starts         |
//   | running | task completes, queue empty        | stopped                       |
// Runs on the current runtime loop (a thread kept beyond its loop goes on
// with the next loop at its next schedule or resume); not copyable or movable. Callbacks of
// tasks still in flight when the thread dies complete their tasks and nothing
// else.
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

#include "framework/core/concurrency/Task.h"

namespace platform::runtime {
class Timer;
}

namespace emberlith::core::concurrency {

class GreenThread {
public:
    GreenThread();
    ~GreenThread();
    GreenThread(const GreenThread&) = delete;
    GreenThread& operator=(const GreenThread&) = delete;

    // Queues func(args...) and returns the task's future.
    template <class F, class... A>
    requires std::invocable<F&, A&...> std::shared_ptr<async::Future> schedule(F func, A... args) {
        using R = std::invoke_result_t<F&, A&...>;
        static_assert(std::is_void_v<R> || std::is_convertible_v<R, std::shared_ptr<async::Future>>,
                      "a scheduled function returns nothing or a std::shared_ptr<Future>");
        return scheduleTask(std::make_shared<Task>(
            [func = std::move(func), ... args = std::move(args)]() mutable -> std::shared_ptr<async::Future> {
                if constexpr (std::is_void_v<R>) {
                    func(args...);
                    return nullptr;
                } else {
                    return func(args...);
                }
            }));
    }

    void pause();
    void resume();
    // Whether the timer runs.
    bool running() const;
    // Whether no task waits to be started (tasks in flight do not count).
    bool isComplete() const;

private:
    struct State;
    std::shared_ptr<async::Future> scheduleTask(std::shared_ptr<Task> task);

    std::shared_ptr<State> state_;
};

}  // namespace emberlith::core::concurrency
