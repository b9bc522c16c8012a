#pragma once
// callNextFrame(f, args...): runs f(args...) once, on the stage's next
// "enterFrame" (a one-shot listener). Calls registered within one frame run on
// the next one in registration order, among the frame's other enterFrame
// listeners; one registered while the enterFrame broadcast runs (from inside a
// next-frame call, say) runs on the frame after, so
//   callNextFrame([] { callNextFrame(f); });
// runs f two frames later. A null function is ignored. Needs a runtime
// (std::logic_error("No runtime") otherwise).
#include <functional>
#include <utility>

#include "framework/gaming/async/callAsync.h"

namespace corvath::gaming::async {

namespace detail {
void queueNextFrame(std::function<void()> call);
}  // namespace detail

template <class F, class... A>
void callNextFrame(F&& func, A&&... args) {
    if (detail::isNullFunction(func)) return;
    detail::queueNextFrame(std::bind_front(std::forward<F>(func), std::forward<A>(args)...));
}

}  // namespace corvath::gaming::async
