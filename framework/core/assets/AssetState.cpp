/*
 * Fans load and unload calls out over an ordered list of shared bundles, and folds the bundles'
 * load futures into one group future. Each loop that calls load or unload walks a copy of the
 * list, so bundle code may add to the state while the loop runs.
 */
#include "framework/core/assets/AssetState.h"

#include <algorithm>

#include "framework/core/async/GroupCompleter.h"

namespace emberlith::core::assets {

AssetState::AssetState(std::string name_, Bundles bundles) : name(std::move(name_)) {
    for (auto& bundle : bundles) _bundles.push_back(std::move(bundle));
}

void AssetState::setBundles(const Bundles& bundles) {
    // Goes through the virtual addBundle, so an override sees each bundle and null pointers are
    // dropped. Bundles already in the list stay.
    for (const auto& bundle : bundles) addBundle(bundle);
}

AssetState::Bundles AssetState::getBundles() const {
    return _bundles;
}

void AssetState::addBundle(std::shared_ptr<IAssetBundle> bundle) {
    if (bundle) _bundles.push_back(std::move(bundle));
}

std::shared_ptr<async::Future> AssetState::load() {
    if (_bundles.empty()) return async::Future::nextFrame();
    auto group = async::GroupCompleter::create();
    // A copy: a bundle's load may run code that changes this state.
    std::vector<std::shared_ptr<async::Future>> loads;
    for (const auto& bundle : Bundles(_bundles)) loads.push_back(bundle->load());
    group->append(std::move(loads));
    return group->future();
}

void AssetState::release() {
    for (const auto& bundle : Bundles(_bundles)) bundle->unload();
}

void AssetState::releaseDifference(const AssetState* nextState) {
    const Bundles next = nextState ? nextState->getBundles() : Bundles{};
    for (const auto& bundle : Bundles(_bundles)) {
        const std::string bundleName = bundle->name();
        // With bundles A and B here and B and C in the next state, only A is unloaded; C is left
        // for the next state's own load.
        const bool kept = std::any_of(next.begin(), next.end(),
                                      [&](const auto& other) { return other->name() == bundleName; });
        if (!kept) bundle->unload();
    }
}

}  // namespace emberlith::core::assets
