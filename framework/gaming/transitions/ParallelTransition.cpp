/*
 * Runs a play from the first view event to the callback. Completion goes through
 * animationComplete, reached from the group's callback, from end, or straight from play when there
 * is nothing to animate. _isPlaying and the play number decide whether a completion still counts.
 * The animations outlive their groups, so dropGroup gives them back their own settings before the
 * next play uses them.
 */
#include "framework/gaming/transitions/ParallelTransition.h"

#include <utility>

#include "framework/gaming/effects/Parallel.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/navigation/ViewState.h"

namespace corvath::gaming::transitions {

using effects::Animations;
using effects::Parallel;

ParallelTransition::ParallelTransition(std::string trigger, std::string fromState, std::string toState,
                                       std::shared_ptr<IAnimation> fromAnimation,
                                       std::shared_ptr<IAnimation> toAnimation)
    : BasicTransition(std::move(trigger), std::move(fromState), std::move(toState)),
      fromAnimation(std::move(fromAnimation)),
      toAnimation(std::move(toAnimation)) {}

void ParallelTransition::play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to,
                              Callback callback, Values args) {
    auto keep = weak_from_this().lock();
    dropGroup();  // a play still running is dropped
    begin(std::move(from), std::move(to), std::move(callback), std::move(args));
    _isPlaying = true;
    const unsigned run = ++play_;
    auto nav = navigator();
    dispatchRemoving();
    if (nav && _toViewState) nav->switchToAssetsOf(*_toViewState);
    if (nav) nav->showViewState(_toViewState);
    dispatchAdding();

    Animations animations;
    if (fromAnimation && _fromViewState) {
        fromAnimation->setTarget(_fromViewState->getView());
        animations.push_back(fromAnimation);
    }
    if (toAnimation && _toViewState) {
        toAnimation->setTarget(_toViewState->getView());
        animations.push_back(toAnimation);
    }
    // Here the callback runs before play returns, and playParallel is not called.
    if (animations.empty()) return animationComplete();

    // Read before the group can write its duration and juggler into the animations. If an
    // animation without a duration kept the 300 lent by one play, a later play of 500 would still
    // run it for 300.
    fromOwn_ = ownOf(fromAnimation);
    toOwn_ = ownOf(toAnimation);

    parallel = std::make_shared<Parallel>(nullptr, duration, std::move(animations));
    std::weak_ptr<BasicTransition> weak = weak_from_this();
    // The transition owns the group and the group owns this callback, so a strong reference here
    // would form a cycle.
    parallel->setCompleteCallback([weak, run] {
        auto self = std::static_pointer_cast<ParallelTransition>(weak.lock());
        if (self && self->_isPlaying && self->play_ == run) self->animationComplete();
    });
    playParallel();
}

void ParallelTransition::playParallel() {
    if (parallel) parallel->play();
}

void ParallelTransition::end() {
    if (!_isPlaying) return;
    auto keep = weak_from_this().lock();
    // Ending the group can complete this play, and its callback may start another. The number
    // taken here keeps the check below from completing that new play too.
    const unsigned run = play_;
    auto group = parallel;
    if (group) group->end();
    // A group that had not started yet (a pop-up waiting for its start) ends
    // its animations without calling back: complete it here.
    if (_isPlaying && play_ == run) animationComplete();
}

void ParallelTransition::animationComplete() {
    if (!_isPlaying) return;
    auto keep = weak_from_this().lock();
    // Cleared first, so a call to end from one of the handlers below returns at once.
    _isPlaying = false;
    // Disposed here rather than after the group's callback, so the callback
    // below may reuse fromAnimation and toAnimation for a new play.
    dropGroup();
    if (auto nav = navigator(); nav && isCurrent()) {
        nav->hideViewState(_fromViewState);
        nav->showViewState(_toViewState);
        dispatchRemoved();
        dispatchAdded();
    }
    restoreViews();
    invokeCallback();
}

void ParallelTransition::dropGroup() {
    auto group = std::exchange(parallel, nullptr);
    // Without a group nothing was lent, and the saved settings may stem from an earlier play, so
    // they are not written back.
    if (!group) return;
    group->dispose();
    restore(fromAnimation, fromOwn_);
    restore(toAnimation, toOwn_);
}

ParallelTransition::Own ParallelTransition::ownOf(const std::shared_ptr<IAnimation>& animation) {
    if (!animation) return {};
    return {animation->duration(), animation->isDefaultJuggler()};
}

void ParallelTransition::restore(const std::shared_ptr<IAnimation>& animation, const Own& own) {
    if (!animation) return;
    animation->setDuration(own.duration);
    // An animation that came with a juggler of its own keeps it.
    if (own.defaultJuggler) animation->setJuggler(nullptr);
}

}  // namespace corvath::gaming::transitions
