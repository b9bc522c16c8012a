/*
 * Counts advanced seconds against a delay and calls a stored function for the full delays they
 * cover: a repeating call with a 1 s delay, advanced by 2.5 s, fires twice and keeps 0.5 s.
 */
#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace platform::display {

DelayedCall::DelayedCall(std::function<void()> fn, const Options& options)
    : fn_(std::move(fn)),
      delaySec_(std::max(0.0, options.delaySec)),
      repeatCount_(std::max(0, options.repeatCount)) {}

void DelayedCall::advanceTime(double seconds) {
    if (done_) {
        removeFromJugglers();
        return;
    }
    currentTime_ += std::max(0.0, seconds);
    while (!done_ && currentTime_ >= delaySec_) {
        currentTime_ -= delaySec_;
        ++calls_;
        bool last = repeatCount_ > 0 && calls_ >= repeatCount_;
        if (last) {
            // Marked done before the function runs, so an advance from inside it cannot call it
            // again.
            done_ = true;
            currentTime_ = delaySec_;
            removeFromJugglers();
        }
        auto fn = fn_;  // the call may drop this object
        if (fn) fn();
        if (delaySec_ <= 0) break;
    }
}

}  // namespace platform::display
