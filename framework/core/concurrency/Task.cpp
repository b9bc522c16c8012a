/*
 * Runs the held function on request; after release(), proceed() returns null.
 */
#include "framework/core/concurrency/Task.h"

namespace emberlith::core::concurrency {

std::shared_ptr<async::Future> Task::proceed() {
    return _func ? _func() : nullptr;
}

void Task::release() {
    Completer::release();
    _func = nullptr;
}

}  // namespace emberlith::core::concurrency
