#pragma once
// Calls a function after a delay of juggler time.
//
// Lifecycle:
//   | state    | edge                                   | what runs                      |
//   |----------|----------------------------------------|--------------------------------|
//   | waiting  | advanced; elapsed < delay              | nothing                        |
//   | waiting  | elapsed >= delay, repeats left         | fn; the next wait starts with  |
//   |          |                                        | the time past the delay        |
//   | waiting  | elapsed >= delay, last repeat -> done  | off every juggler, then fn     |
//   | done     | advanced again                         | off its jugglers, nothing else |
// Time only accumulates while it is advanced: taken off its juggler and put
// back later, it resumes with the time it had left. A delay of 0 fires at the
// next advance. repeatCount 0 repeats for ever (one call per advance at most
// when the delay is 0).
#include <functional>
#include <memory>

#include "platform/display/IAnimatable.h"

namespace platform::display {

class DelayedCall : public IAnimatable {
public:
    struct Options {
        double delaySec = 0;
        int repeatCount = 1;  // 0: for ever
    };

    DelayedCall(std::function<void()> fn, const Options& options);

    void advanceTime(double seconds) override;

    double currentTime() const { return currentTime_; }  // seconds into the current wait
    double totalTime() const { return delaySec_; }
    bool isComplete() const { return done_; }
    int repeatCount() const { return repeatCount_; }

private:
    std::function<void()> fn_;
    double delaySec_;
    int repeatCount_;
    int calls_ = 0;
    double currentTime_ = 0;
    bool done_ = false;
};

}  // namespace platform::display
