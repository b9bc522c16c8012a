#pragma once
// callNextFrame(f, args...): runs f(args...) once, on the next frame's
// enter-frame step of the runtime loop. Calls registered within one frame run
// on the next one in registration order; one registered while the enter-frame
// step runs (from inside a next-frame call, say) runs on the frame after, so
//   callNextFrame([] { callNextFrame(f); });
// runs f two frames later. A null function is ignored. Needs a runtime loop
// (std::logic_error("No runtime loop") otherwise).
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
