/*
 * Keeps a list of registered asset states and one current state, and moves between them by object,
 * name or index. Name and index lookups end in the switch by object, which releases, replaces and
 * loads in that order. The switching and loading calls return a future in all cases, so callers
 * can chain on them even when nothing is loaded.
 */
#include "framework/core/assets/AssetManager.h"

#include <algorithm>

#include "framework/core/utils/Log.h"

namespace emberlith::core::assets {

using async::Future;
using utils::Log;

AssetManager::AssetManager(const States& states) {
    setStates(states);
}

void AssetManager::setStates(const States& states) {
    for (const auto& state : states) addState(state);
}

// Null is ignored and duplicates are judged by address, so two states may share a name; lookup by
// name then finds the one added first.
void AssetManager::addState(std::shared_ptr<AssetState> state) {
    if (state && indexOf(state.get()) < 0) _states.push_back(std::move(state));
}

std::shared_ptr<Future> AssetManager::switchToState(std::shared_ptr<AssetState> state) {
    // Switching to the current state does not reload it, even after releaseCurrentState();
    // loadCurrentState() does that.
    if (state == _currentState) return Future::nextFrame();
    // Must run before the move below, while the old state is still current and `state` still holds
    // the next one.
    if (_currentState) _currentState->releaseDifference(state.get());
    _currentState = std::move(state);
    return loadCurrentState();
}

std::shared_ptr<Future> AssetManager::switchToStateName(std::string_view name) {
    if (_currentState && _currentState->name == name) return Future::nextFrame();
    auto it = std::find_if(_states.begin(), _states.end(), [&](const auto& s) { return s->name == name; });
    if (it != _states.end()) return switchToState(*it);
    Log::error("Unknown asset state: {0}", name);
    return Future::nextFrame();
}

std::shared_ptr<Future> AssetManager::switchToStateIndex(int32_t index) {
    // indexOf() gives -1 when the current state is absent or unregistered, so index -1 then
    // returns here without an error logged.
    if (indexOf(_currentState.get()) == index) return Future::nextFrame();
    if (index >= 0 && index < static_cast<int32_t>(_states.size())) return switchToState(_states[index]);
    Log::error("Unknown asset state index: {0}", index);
    return Future::nextFrame();
}

void AssetManager::releaseCurrentState() {
    if (_currentState) _currentState->release();
}

std::shared_ptr<Future> AssetManager::loadCurrentState() {
    if (_currentState && enabled) return _currentState->load();
    return Future::nextFrame();
}

int32_t AssetManager::indexOf(const AssetState* state) const {
    if (!state) return -1;
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].get() == state) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace emberlith::core::assets
