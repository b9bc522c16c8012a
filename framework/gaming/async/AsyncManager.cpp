#include "framework/gaming/async/AsyncManager.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace corvath::gaming::async {

using platform::runtime::Timer;

AsyncManager::AsyncManager()
    : timer(std::make_shared<Timer>(TICK_MS, std::numeric_limits<std::int32_t>::max())) {
    // The timer is this object's own, so its listeners never outlive it.
    static_cast<void>(timer->addEventListener(Timer::TIMER, [this](auto&) { tickHandler(); }));
    static_cast<void>(
        timer->addEventListener(Timer::TIMER_COMPLETE, [this](auto&) { timerCompleteHandler(); }));
}

AsyncManager::~AsyncManager() = default;

void AsyncManager::add(AsyncFunction function) {
    if (currentInsertFrame == -1) {
        functions.push_back(std::move(function));
    } else {
        const auto at = std::min<size_t>(static_cast<size_t>(currentInsertFrame), functions.size());
        functions.insert(functions.begin() + static_cast<std::ptrdiff_t>(at), std::move(function));
        ++currentInsertFrame;
    }
    start();
}

void AsyncManager::start() {
    if (started) return;
    timer->start();
    started = true;
}

void AsyncManager::stop() {
    if (!started) return;
    timer->stop();
    started = false;
}

void AsyncManager::flush() {
    currentInsertFrame = -1;
    while (!functions.empty()) runNext();
    stop();
    currentInsertFrame = -1;
}

void AsyncManager::tickHandler() {
    // Restores the queue's state however the call ends, so a throwing call
    // cannot leave later calls inserted at the front. A throw also skips the
    // timer's own re-arming after its tick, so the timer is armed again here.
    struct TickEnd {
        AsyncManager& manager;
        int exceptions = std::uncaught_exceptions();
        ~TickEnd() {
            if (manager.functions.empty()) {
                manager.stop();
            } else if (std::uncaught_exceptions() > exceptions) {
                manager.timer->stop();
                manager.timer->start();
            }
            manager.currentInsertFrame = -1;
        }
    } tickEnd{*this};
    currentInsertFrame = 0;
    if (!functions.empty()) runNext();
}

void AsyncManager::runNext() {
    AsyncFunction next = std::move(functions.front());
    functions.pop_front();
    next.call();
}

void AsyncManager::timerCompleteHandler() {
    timer->reset();
    started = false;
    if (!functions.empty()) start();
}

}  // namespace corvath::gaming::async
