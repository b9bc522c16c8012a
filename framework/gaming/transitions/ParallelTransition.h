#pragma once
// ParallelTransition: the outgoing and the incoming view animated together,
// the incoming one on top. fromAnimation and toAnimation (either may be none)
// belong to the transition and serve every play: each play aims them at the
// two views and runs them in one Parallel group of `duration` ms, which lends
// that duration to an animation without one (NaN here as well: each runs its
// own, 1000 ms when it has none); the group sets no easing and no delay.
//
// Lifecycle of one play:
//   | edge                      | what happens                                             |
//   |---------------------------|----------------------------------------------------------|
//   | play()                    | isPlaying; "removingFromNavigator" to the outgoing view; |
//   |                           | the incoming state's assets asked for (not awaited); the |
//   |                           | incoming view shown on top; "addingToNavigator" to it;   |
//   |                           | playParallel() (no animation at all: completion at once) |
//   | the group completes       | animationComplete(): not playing; the outgoing view      |
//   |                           | hidden, the incoming one shown (again, if it was taken   |
//   |                           | off), "removedFromNavigator" / "addedToNavigator" sent;  |
//   |                           | restoreViews(); the callback                             |
//   | end() while playing       | the group ends: end values written, completion now       |
//   | end() while idle          | nothing                                                  |
//   | completion not current    | (the navigator moved on meanwhile) nothing is shown,     |
//   |                           | hidden or sent; restoreViews() and the callback still run|
// restoreViews() runs before the callback, so a callback that plays this
// transition again finds the views tidy and the group gone.
#include <limits>
#include <memory>
#include <string>

#include "framework/gaming/effects/IAnimation.h"
#include "framework/gaming/transitions/BasicTransition.h"

namespace corvath::gaming::effects {
class Parallel;
}

namespace corvath::gaming::transitions {

using effects::IAnimation;

class ParallelTransition : public BasicTransition {
public:
    explicit ParallelTransition(std::string trigger, std::string fromState = "*", std::string toState = "*",
                                std::shared_ptr<IAnimation> fromAnimation = nullptr,
                                std::shared_ptr<IAnimation> toAnimation = nullptr);

    bool isPlaying() const override { return _isPlaying; }
    void play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback = nullptr,
              Values params = {}) override;
    void end() override;

    std::shared_ptr<IAnimation> fromAnimation;
    std::shared_ptr<IAnimation> toAnimation;
    // ms; NaN: not given.
    double duration = std::numeric_limits<double>::quiet_NaN();

protected:
    // Starts the group built by play (parallel).
    virtual void playParallel();
    virtual void animationComplete();
    // Puts the look of the views back after a play; nothing by default.
    virtual void restoreViews() {}
    // Numbers the plays, so a step queued by an earlier play can tell it is late.
    unsigned currentPlay() const { return play_; }

    // The group of the current play; none when idle.
    std::shared_ptr<effects::Parallel> parallel;
    bool _isPlaying = false;

private:
    // What the group hands down to an animation stays in it; a play puts the
    // animation's own duration and juggler back, so the next play lends anew.
    struct Own {
        double duration;
        bool defaultJuggler;
    };
    static Own ownOf(const std::shared_ptr<IAnimation>& animation);
    static void restore(const std::shared_ptr<IAnimation>& animation, const Own& own);
    // Disposes the group (which clears the animations' targets and callbacks)
    // and gives the animations back their own settings.
    void dropGroup();

    unsigned play_ = 0;
    Own fromOwn_{}, toOwn_{};
};

}  // namespace corvath::gaming::transitions
