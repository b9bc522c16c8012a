#pragma once
// AssetManager: switches between asset states. A switch first unloads the
// bundles of the current state that the next state does not name, then makes
// the next state current and loads it; a bundle both states name is neither
// unloaded nor reloaded. The returned future is the state's load group (or a
// next-frame future when there is nothing to load).
//
//   manager.addState(menuState);
//   manager.switchToStateName("menuState")->then([] { showMenu(); });
//
// A name or index that matches no registered state logs an error and changes
// nothing (the loaded bundles stay); switchToState(nullptr) is the way to
// leave every state. While `enabled` is false, switches still release and
// change the current state but load nothing. Overlapping switches are not
// cancelled: each group completes with its own bundles.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/assets/AssetState.h"

namespace emberlith::core::assets {

class AssetManager {
public:
    using States = std::vector<std::shared_ptr<AssetState>>;

    explicit AssetManager(const States& states = {});

    // Registers each (write-only).
    void setStates(const States& states);
    States getStates() const { return _states; }
    // Registers the state unless the same object is registered already.
    void addState(std::shared_ptr<AssetState> state);

    // The given state need not be registered; none leaves every state.
    std::shared_ptr<async::Future> switchToState(std::shared_ptr<AssetState> state);
    std::shared_ptr<async::Future> switchToStateName(std::string_view name);
    std::shared_ptr<async::Future> switchToStateIndex(int32_t index);
    // Unloads every bundle of the current state, which stays current.
    void releaseCurrentState();
    std::shared_ptr<async::Future> loadCurrentState();

    const std::shared_ptr<AssetState>& currentState() const { return _currentState; }

    // While false, nothing is loaded.
    bool enabled = true;

private:
    int32_t indexOf(const AssetState* state) const;

    std::shared_ptr<AssetState> _currentState;
    States _states;
};

}  // namespace emberlith::core::assets
