#pragma once
// BasicTransition: the instant change, and the navigator's default. Within
// play(), in this order: the outgoing view is hidden and hears
// "removingFromNavigator" then "removedFromNavigator"; the incoming view is
// shown and hears "addingToNavigator" then "addedToNavigator"; the navigator
// is asked for the incoming state's assets (not awaited: the view shows while
// they load); the callback runs. isPlaying() is always false; end() does nothing.
//
// What every transition shares (the derived kinds build on these):
//   - the states and callback of the current play, and the navigator's
//     generation when it began: isCurrent() tells whether the navigator has
//     moved on since (a newer change started, a pop-up was closed, the
//     navigator is gone); a completion that is no longer current shows and
//     hides nothing, so a closed or replaced view never comes back;
//   - the four ViewEvent helpers, which send nothing for a missing state;
//   - invokeCallback(), which calls the stored callback at most once.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/gaming/transitions/ITransition.h"

namespace corvath::gaming::transitions {

class BasicTransition : public ITransition, public std::enable_shared_from_this<BasicTransition> {
public:
    BasicTransition(std::string trigger, std::string fromState, std::string toState);

    const std::string& fromState() const override { return _fromState; }
    void setFromState(std::string state) override { _fromState = std::move(state); }
    const std::string& toState() const override { return _toState; }
    void setToState(std::string state) override { _toState = std::move(state); }
    const std::string& trigger() const override { return _trigger; }
    void setTrigger(std::string trigger) override { _trigger = std::move(trigger); }
    void setNavigator(const std::shared_ptr<ViewNavigator>& navigator) override { _navigator = navigator; }
    bool isPlaying() const override { return false; }
    void play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback = nullptr,
              Values params = {}) override;
    void end() override {}

protected:
    // Stores the play's states, callback and arguments and the navigator's generation.
    void begin(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback,
               Values params);
    // The navigator, or null when it has gone.
    std::shared_ptr<ViewNavigator> navigator() const { return _navigator.lock(); }
    // Whether the navigator is still at the change this play began.
    bool isCurrent() const;
    void invokeCallback();
    void dispatchRemoving();
    void dispatchRemoved();
    void dispatchAdding();
    void dispatchAdded();

    std::weak_ptr<ViewNavigator> _navigator;
    std::shared_ptr<ViewState> _fromViewState;
    std::shared_ptr<ViewState> _toViewState;
    Callback callBack;
    Values params;

private:
    std::string _fromState;
    std::string _toState;
    std::string _trigger;
    std::uint64_t generation_ = 0;
};

}  // namespace corvath::gaming::transitions
