#pragma once
// AssetState: a named list of asset bundles (the same bundle may stand twice),
// loaded as one group. Subclasses may override the operations; an override
// calls the base operation first.
//   load()                 the group of every bundle's load(); with no bundle,
//                          Future::nextFrame()
//   release()              unloads every bundle
//   releaseDifference(n)   unloads each bundle whose name() none of n's bundles
//                          has (every bundle when n is none): bundles are told
//                          apart by name, not by object, so a bundle class that
//                          both states name stays loaded across the switch
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/IAssetBundle.h"

namespace emberlith::core::assets {

class AssetState {
public:
    using Bundles = std::vector<std::shared_ptr<IAssetBundle>>;

    explicit AssetState(std::string name_, Bundles bundles = {});
    virtual ~AssetState() = default;

    // Adds each bundle in order (write-only).
    virtual void setBundles(const Bundles& bundles);
    // A copy of the list.
    virtual Bundles getBundles() const;
    // Appends, without checking for duplicates.
    virtual void addBundle(std::shared_ptr<IAssetBundle> bundle);
    virtual std::shared_ptr<async::Future> load();
    virtual void release();
    virtual void releaseDifference(const AssetState* nextState);

    std::string name;

protected:
    Bundles _bundles;
};

}  // namespace emberlith::core::assets
