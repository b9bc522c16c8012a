/*
 * Opens the incoming view in two steps: playParallel makes it small and nearly transparent and
 * queues the start, then startAnimation centres its pivots, gives its alpha back and lets the base
 * class play the group. waitingStart_ and moved_ record which changes are in force, so
 * restoreViews can undo them whether the play ends before or after the start.
 */
#include "framework/gaming/transitions/PopUpTransition.h"

#include "framework/gaming/async/callAsync.h"
#include "framework/gaming/effects/Scale.h"
#include "framework/gaming/navigation/ViewState.h"

namespace corvath::gaming::transitions {

using effects::NaN;
using effects::Scale;

namespace {
// Both the waiting size and the first value of the zoom, so the view does not jump when the zoom
// starts.
constexpr double START_SCALE = 0.1;
// Nearly transparent: present in the container while it waits, not yet seen.
constexpr double WAITING_ALPHA = 0.01;
}  // namespace

PopUpTransition::PopUpTransition(std::string trigger, std::string fromState, std::string toState,
                                 double duration)
    : ParallelTransition(std::move(trigger), std::move(fromState), std::move(toState),
                         std::make_shared<Scale>(nullptr, NaN, 0.0, 1.0),
                         std::make_shared<Scale>(nullptr, NaN, 1.0, START_SCALE)) {
    toAnimation->setTransition("easeIn");
    this->duration = duration;
}

void PopUpTransition::playParallel() {
    if (_toViewState) {
        auto view = _toViewState->getView();
        view->setScaleX(START_SCALE);
        view->setScaleY(START_SCALE);
        // A play that replaces a waiting one finds the view at alpha 0.01; reading it again would
        // store that as the alpha to give back.
        if (!waitingStart_) toViewAlpha = view->alpha();
        view->setAlpha(WAITING_ALPHA);
        waitingStart_ = true;
    }
    std::weak_ptr<BasicTransition> weak = weak_from_this();
    async::callAsync([weak, run = currentPlay()] {
        auto self = std::static_pointer_cast<PopUpTransition>(weak.lock());
        if (self && self->_isPlaying && self->currentPlay() == run) self->startAnimation();
    });
}

void PopUpTransition::startAnimation() {
    if (_toViewState) {
        auto view = _toViewState->getView();
        // A play replaced during its zoom does not restore the view, so the flag prevents a second
        // shift. A 200 by 100 view at 50, 40 gets pivots 100, 50 and moves to 150, 90.
        if (!moved_) {
            pivotX_ = view->width() / 2;
            pivotY_ = view->height() / 2;
            view->setActualPivots(pivotX_, pivotY_);
            view->setActualPosition(view->x() + pivotX_, view->y() + pivotY_);
            moved_ = true;
        }
        view->setAlpha(toViewAlpha);
        waitingStart_ = false;
    }
    ParallelTransition::playParallel();
}

void PopUpTransition::restoreViews() {
    if (_toViewState) {
        auto view = _toViewState->getView();
        if (moved_) {
            // Subtracts the stored pivots rather than half the present size, so exactly the
            // earlier shift is undone.
            view->setActualPosition(view->x() - pivotX_, view->y() - pivotY_);
            view->setActualPivots(0, 0);
        }
        if (waitingStart_) view->setAlpha(toViewAlpha);
        view->setScaleX(1);
        view->setScaleY(1);
    }
    if (_fromViewState) {
        auto view = _fromViewState->getView();
        view->setScaleX(1);
        view->setScaleY(1);
    }
    moved_ = waitingStart_ = false;
}

}  // namespace corvath::gaming::transitions
