#pragma once
// Parallel: plays its animations together and completes once every one of
// them has completed. An animation listed twice runs once; an empty Parallel
// completes at once, inside play(). The group hands its defaults down (see
// AnimationGroup), and its loop flag to every child, so a looping Parallel
// never completes.
//
// Lifecycle (a run starts at play()):
//   | edge                         | what happens                                        |
//   |------------------------------|-----------------------------------------------------|
//   | play()                       | a new run: every child is prepared and played (a    |
//   |                              | playing child starts afresh); completions of an     |
//   |                              | earlier run no longer count                         |
//   | a child completes            | counted once; the last one: the callback, then      |
//   |                              | dispose() when disposeOnComplete                    |
//   | end() during a run           | every child not yet complete is ended; the group    |
//   |                              | calls back once, after the last of them (a Sequence |
//   |                              | child only moves on by one step, see Sequence.h)    |
//   | end() with no run            | every child is ended; no group callback             |
//   | pause(), resume(), stop()    | applied to every child; stop() calls nothing back   |
//   | dispose()                    | children stopped and disposed, the list emptied     |
// isPlaying is true while at least one child plays.
//   auto swap = std::make_shared<Parallel>(nullptr, 300, Animations{
//       std::make_shared<Fade>(oldView, NaN, 0.0, 1.0), std::make_shared<Fade>(newView, NaN, 1.0, 0.0)});
//   swap->setDisposeOnComplete(true);
//   swap->setCompleteCallback([] { ... });
//   swap->play();
#include "framework/gaming/effects/AnimationGroup.h"

namespace corvath::gaming::effects {

class Parallel : public AnimationGroup {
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
    // The list without repeats, in order.
    Animations distinctChildren() const;
    void childComplete(unsigned run, const IAnimation* child);

    Animations pending_;  // the children of the current run that have not completed
    bool running_ = false;
};

}  // namespace corvath::gaming::effects
