/*
 * Chains two cross-fades around a wait for assets, each step started by the completion of the one
 * before: play, fromTransitionComplete, textureLoaded, toTransitionComplete. Each continuation
 * holds the transition weakly and carries the number of its play, so one that arrives after a
 * newer play has begun, or when nothing is playing, is ignored.
 */
#include "framework/gaming/transitions/LoadingTransition.h"

#include <stdexcept>

#include "framework/core/async/Future.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/navigation/ViewState.h"
#include "framework/gaming/transitions/ParallelFadeTransition.h"

namespace corvath::gaming::transitions {

LoadingTransition::LoadingTransition(std::string trigger, std::string fromState, std::string toState,
                                     std::shared_ptr<ViewState> loadingViewState)
    : BasicTransition(std::move(trigger), std::move(fromState), std::move(toState)),
      loadingViewState(std::move(loadingViewState)) {
    if (!this->loadingViewState) throw std::logic_error("LoadingTransition needs an intermediate view state");
}

void LoadingTransition::play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to,
                             Callback callback, Values args) {
    auto keep = weak_from_this().lock();
    begin(std::move(from), std::move(to), std::move(callback), std::move(args));
    _isPlaying = true;
    // Raised before the first fade, which captures it: if play 1 still waits for assets when a
    // second play makes this 2, the continuation of play 1 no longer matches and does nothing.
    ++play_;
    // Has to precede the fade, whose play at once asks the navigator for the assets of its
    // incoming state, here the intermediate one.
    loadingViewState->assetState = _fromViewState ? _fromViewState->assetState : nullptr;
    fade(_fromViewState, loadingViewState, &LoadingTransition::fromTransitionComplete);
}

void LoadingTransition::fromTransitionComplete() {
    auto nav = navigator();
    if (!nav || !isCurrent()) return abandon();
    std::weak_ptr<BasicTransition> weak = weak_from_this();
    const unsigned run = play_;
    nav->switchToAssetsOf(*_toViewState)->then([weak, run] {
        auto self = std::static_pointer_cast<LoadingTransition>(weak.lock());
        if (self && self->_isPlaying && self->play_ == run) self->textureLoaded();
    });
}

void LoadingTransition::textureLoaded() {
    if (!isCurrent()) return abandon();
    fade(loadingViewState, _toViewState, &LoadingTransition::toTransitionComplete);
}

void LoadingTransition::toTransitionComplete() {
    _isPlaying = false;
    // Drops the second phase from inside its own callback, which works because its
    // animationComplete holds a reference to itself until it returns. Flag and phase are cleared
    // before the callback, which may start a new play.
    parallel.reset();
    invokeCallback();
}

void LoadingTransition::fade(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to,
                             void (LoadingTransition::*next)()) {
    auto phase = std::make_shared<ParallelFadeTransition>(trigger());
    phase->setNavigator(navigator());
    phase->duration = duration;
    parallel = phase;
    std::weak_ptr<BasicTransition> weak = weak_from_this();
    phase->play(std::move(from), std::move(to), [weak, run = play_, next](const Values&) {
        auto self = std::static_pointer_cast<LoadingTransition>(weak.lock());
        if (self && self->_isPlaying && self->play_ == run) ((*self).*next)();
    });
}

void LoadingTransition::abandon() {
    _isPlaying = false;
    parallel.reset();
    // The second fade, which would hide the intermediate view as its outgoing one, is not started
    // on this path, so the view is taken off here.
    if (auto nav = navigator()) nav->hideViewState(loadingViewState);
    invokeCallback();
}

}  // namespace corvath::gaming::transitions
