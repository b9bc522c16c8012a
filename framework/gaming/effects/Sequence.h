#pragma once
// Sequence: plays its animations one after another, each step starting from
// the values the step before left, and completes after the last; an empty
// Sequence completes at once, inside play(). The group hands its defaults
// down to each step as it starts (see AnimationGroup), but not its loop flag:
// a looping Sequence wraps to its first step and never completes (it needs a
// step that takes time). Its delay, handed down, precedes every step.
//
// Lifecycle:
//   | edge                      | what happens                                          |
//   |---------------------------|-------------------------------------------------------|
//   | play()                    | a step still running is stopped; the first step plays |
//   | the current step completes| the next step plays; after the last: the callback,    |
//   |                           | then dispose() when disposeOnComplete                 |
//   | end()                     | ends the current step only, whose completion starts   |
//   |                           | the next one: end() advances the sequence by one step |
//   | pause(), resume(), stop() | applied to the current step                           |
//   | dispose()                 | the current step stopped, children disposed, list     |
//   |                           | emptied                                               |
// Before its first play and once finished a Sequence has no current step:
// end(), pause(), resume() and stop() then do nothing. isPlaying is the
// current step's.
//   auto pulse = std::make_shared<Sequence>(label, NaN,
//       Animations{std::make_shared<Scale>(nullptr, 300, 1.2), std::make_shared<Scale>(nullptr, 500, 1.0)});
//   pulse->setDelay(200);
//   pulse->play();
#include "framework/gaming/effects/AnimationGroup.h"

namespace corvath::gaming::effects {

class Sequence : public AnimationGroup {
public:
    // (target = null, duration = NaN, animations = none)
    using AnimationGroup::AnimationGroup;

    void play() override;
    void pause() override;
    void resume() override;
    void stop() override;
    void end() override;
    bool isPlaying() const override;

private:
    std::shared_ptr<IAnimation> currentStep() const;
    void next(unsigned run);

    // The current step's index: -1 before the first, the list's size once finished.
    long position_ = -1;
};

}  // namespace corvath::gaming::effects
