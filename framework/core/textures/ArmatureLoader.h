#pragma once
// ArmatureLoader: a packed skeleton file (see ArmatureFactory), read as bytes
// and handed to the bundle's factory for its id, whose load the bundle waits
// for. An unreadable file logs "Loading rigging texture IO error: <reason:
// path>" and no factory is made.
#include "framework/core/textures/ByteFileLoader.h"

namespace emberlith::core::textures {

class ArmatureLoader : public ByteFileLoader {
public:
    ArmatureLoader(std::string id, std::string path, bool autoScale = true);
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

private:
    bool _autoScale;
};

}  // namespace emberlith::core::textures
