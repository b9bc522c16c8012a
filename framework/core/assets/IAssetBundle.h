#pragma once
// IAssetBundle: a group of loadable assets (textures, sounds) that asset
// states load and unload as screens change.
//   load()   the future completes, with no values, when the assets are usable;
//            on a bundle already loaded it completes on the next frame. A
//            bundle whose files fail to load still completes (it logs).
//   unload() frees the assets; the bundle can be loaded again.
//   name()   identifies the bundle across asset states: texture and audio
//            bundles return their class's qualified name, so two instances of
//            one bundle class count as one bundle.
#include <memory>
#include <string>

#include "framework/core/async/Future.h"

namespace emberlith::core::assets {

class IAssetBundle {
public:
    virtual ~IAssetBundle() = default;
    virtual std::shared_ptr<async::Future> load() = 0;
    virtual void unload() = 0;
    virtual std::string name() const = 0;
};

}  // namespace emberlith::core::assets
