#pragma once
// Task: one unit of work of a GreenThread. Its function (with its arguments
// bound in) returns nothing or a Future that completes with no values; the
// task's own future completes once the function has run and that future, if
// any, has completed.
#include <functional>
#include <memory>

#include "framework/core/async/Completer.h"

namespace emberlith::core::concurrency {

class Task : public async::Completer {
public:
    // Returns null for work done synchronously, else the future to wait for.
    using Function = std::function<std::shared_ptr<async::Future>()>;

    explicit Task(Function func) : _func(std::move(func)) {}

    // Runs the function and returns its future (null when it has none).
    std::shared_ptr<async::Future> proceed();
    // Releases the completer part, then drops the function.
    void release() override;

private:
    Function _func;
};

}  // namespace emberlith::core::concurrency
