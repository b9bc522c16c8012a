#pragma once
// ITransition: one row of the view navigator's transition table (trigger,
// from-state, to-state, "*" standing for any state) and the change it plays.
// The navigator sets navigator before every play, then calls
// play(outgoing or none, incoming, callback). A transition shows and hides the
// views through the navigator, sends the views their ViewEvents, asks the
// navigator for the incoming state's assets, and calls the callback exactly
// once when the change has finished (the navigator waits for it before it
// starts the next change). end() finishes a running change at once where the
// kind allows it.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/utils/Values.h"

namespace corvath::gaming::navigation {
class ViewNavigator;
class ViewState;
}  // namespace corvath::gaming::navigation

namespace corvath::gaming::transitions {

using emberlith::core::utils::Values;
using navigation::ViewNavigator;
using navigation::ViewState;

class ITransition {
public:
    // Receives the further arguments given to play.
    using Callback = std::function<void(const Values& args)>;

    virtual ~ITransition() = default;

    virtual const std::string& fromState() const = 0;
    virtual void setFromState(std::string state) = 0;
    virtual const std::string& toState() const = 0;
    virtual void setToState(std::string state) = 0;
    virtual const std::string& trigger() const = 0;
    virtual void setTrigger(std::string trigger) = 0;
    // Kept weakly: a transition never keeps its navigator alive.
    virtual void setNavigator(const std::shared_ptr<ViewNavigator>& navigator) = 0;
    virtual bool isPlaying() const = 0;
    // from is none when there is no outgoing view (a pop-up opens over the screen).
    virtual void play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to,
                      Callback callback = nullptr, Values params = {}) = 0;
    virtual void end() = 0;
};

}  // namespace corvath::gaming::transitions
