#pragma once
// One deferred call of the AsyncManager's queue: a function with its arguments
// bound (callAsync binds them), called with no receiver; its result is dropped.
#include <functional>
#include <utility>

namespace corvath::gaming::async {

class AsyncFunction {
public:
    explicit AsyncFunction(std::function<void()> func) : _func(std::move(func)) {}

    const std::function<void()>& func() const { return _func; }
    void call() const {
        if (_func) _func();
    }

private:
    std::function<void()> _func;
};

}  // namespace corvath::gaming::async
