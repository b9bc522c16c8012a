#pragma once
// callAsync(f, args...): queues f(args...) on the AsyncManager (made on first
// use), which runs one deferred call per 10 ms tick. A null function pointer
// or empty std::function is ignored and queues nothing. The arguments are
// copied when queued.
//   callAsync(&View::showNext, view.get(), 2);
#include <functional>
#include <utility>

#include "framework/gaming/async/AsyncFunction.h"

namespace corvath::gaming::async {

namespace detail {
void queueAsync(std::function<void()> call);

template <class F>
bool isNullFunction(const F& f) {
    if constexpr (requires { f == nullptr; })
        return f == nullptr;
    else
        return false;
}
}  // namespace detail

template <class F, class... A>
void callAsync(F&& func, A&&... args) {
    if (detail::isNullFunction(func)) return;
    detail::queueAsync(std::bind_front(std::forward<F>(func), std::forward<A>(args)...));
}

}  // namespace corvath::gaming::async
