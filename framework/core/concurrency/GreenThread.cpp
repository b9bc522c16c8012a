#include "framework/core/concurrency/GreenThread.h"

#include "platform/events/Event.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Timer.h"

namespace emberlith::core::concurrency {

using platform::runtime::Timer;

struct GreenThread::State : std::enable_shared_from_this<State> {
    std::shared_ptr<Timer> _timer = std::make_shared<Timer>(1, 0);
    std::deque<std::shared_ptr<Task>> _tasks;
    std::weak_ptr<platform::runtime::TimerQueue> armedOn_;

    void pause() {
        if (_timer->running()) _timer->stop();
    }
    void resume() {
        // A thread that outlives its loop (the process-wide threads across test
        // loops) starts again on the current one.
        auto* loop = platform::runtime::Loop::current();
        if (_timer->running() && loop && armedOn_.lock() != loop->timers()) _timer->stop();
        if (_timer->running()) return;
        _timer->start();
        if (loop) armedOn_ = loop->timers();
    }

    void onTick() {
        auto keep = shared_from_this();  // a task may drop the thread that runs it
        if (_tasks.empty()) return pause();
        std::shared_ptr<Task> task = std::move(_tasks.front());
        _tasks.pop_front();
        std::shared_ptr<async::Future> pending;
        try {
            pending = task->proceed();
        } catch (...) {
            // Complete the task so its waiters go on, and re-arm the timer
            // ourselves: the exception leaves the tick before the timer would.
            task->complete();
            _timer->stop();
            if (!_tasks.empty()) _timer->start();
            throw;
        }
        if (!pending) return onTaskComplete(task);
        pending->then([weak = weak_from_this(), task](const utils::Values&) {
            if (auto self = weak.lock()) return self->onTaskComplete(task);
            task->complete();
        });
    }

    void onTaskComplete(const std::shared_ptr<Task>& task) {
        task->complete();
        if (_tasks.empty()) {
            pause();
        } else {
            resume();
        }
    }
};

GreenThread::GreenThread() : state_(std::make_shared<State>()) {
    // The timer is owned by the state, so its listener cannot outlive it.
    static_cast<void>(state_->_timer->addEventListener(
        Timer::TIMER, [state = state_.get()](platform::events::Event&) { state->onTick(); }));
}

GreenThread::~GreenThread() {
    state_->pause();
}

std::shared_ptr<async::Future> GreenThread::scheduleTask(std::shared_ptr<Task> task) {
    auto future = task->future();
    state_->_tasks.push_back(std::move(task));
    state_->resume();
    return future;
}

void GreenThread::pause() {
    state_->pause();
}
void GreenThread::resume() {
    state_->resume();
}
bool GreenThread::running() const {
    return state_->_timer->running();
}
bool GreenThread::isComplete() const {
    return state_->_tasks.empty();
}

}  // namespace emberlith::core::concurrency
