/*
 * Plays a screen change synchronously inside play() and supplies the bookkeeping derived
 * transitions build on. begin() stores the states, callback and generation, the dispatch helpers
 * address those stored states, and invokeCallback() hands control back to the caller.
 */
#include "framework/gaming/transitions/BasicTransition.h"

#include <utility>

#include "framework/gaming/events/ViewEvent.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/navigation/ViewState.h"

namespace corvath::gaming::transitions {

using events::ViewEvent;

namespace {
void send(const std::shared_ptr<ViewState>& state, const char* type) {
    // getView() builds a view when the state has none, so sending an event can itself create one.
    if (state) state->getView()->dispatchEvent(ViewEvent(type));
}
}  // namespace

BasicTransition::BasicTransition(std::string trigger, std::string fromState, std::string toState)
    : _fromState(std::move(fromState)), _toState(std::move(toState)), _trigger(std::move(trigger)) {}

void BasicTransition::play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback,
                           Values args) {
    auto keep = weak_from_this().lock();  // a view's handler may drop the last owner
    begin(std::move(from), std::move(to), std::move(callback), std::move(args));
    // Without a navigator the screen steps are skipped but the callback still runs, so a caller
    // waiting for it is released.
    if (auto nav = navigator()) {
        nav->hideViewState(_fromViewState);
        dispatchRemoving();
        dispatchRemoved();
        // Shown before the adding events go out: a "nocache" state may build its new view here,
        // and events sent earlier would reach the old one.
        nav->showViewState(_toViewState);
        dispatchAdding();
        dispatchAdded();
        if (_toViewState) nav->switchToAssetsOf(*_toViewState);
    }
    invokeCallback();
}

void BasicTransition::begin(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback,
                            Values args) {
    _fromViewState = std::move(from);
    _toViewState = std::move(to);
    callBack = std::move(callback);
    params = std::move(args);
    auto nav = navigator();
    generation_ = nav ? nav->generation() : 0;
}

bool BasicTransition::isCurrent() const {
    auto nav = navigator();
    // If play began at generation 5 and closing a pop-up moved the navigator to 6, this gives
    // false.
    return nav && nav->generation() == generation_;
}

void BasicTransition::invokeCallback() {
    // Taken out first: the callback may start this transition's next play.
    auto callback = std::exchange(callBack, nullptr);
    // Moved to a local as well, so a play begun inside the callback can store its own arguments
    // without changing these.
    auto args = std::exchange(params, {});
    if (callback) callback(args);
}

void BasicTransition::dispatchRemoving() {
    send(_fromViewState, ViewEvent::REMOVING_FROM_NAVIGATOR);
}
void BasicTransition::dispatchRemoved() {
    send(_fromViewState, ViewEvent::REMOVED_FROM_NAVIGATOR);
}
void BasicTransition::dispatchAdding() {
    send(_toViewState, ViewEvent::ADDING_TO_NAVIGATOR);
}
void BasicTransition::dispatchAdded() {
    send(_toViewState, ViewEvent::ADDED_TO_NAVIGATOR);
}

}  // namespace corvath::gaming::transitions
