/*
 * Hands the bytes of a packed skeleton file to the bundle, and returns the bundle's future so that
 * the caller can wait for the later image decode.
 */
#include "framework/core/textures/ArmatureLoader.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"

namespace emberlith::core::textures {

ArmatureLoader::ArmatureLoader(std::string id, std::string path, bool autoScale)
    : ByteFileLoader(std::move(id), std::move(path), "Loading rigging texture IO error: {0}"),
      _autoScale(autoScale) {}

std::shared_ptr<async::Future> ArmatureLoader::build(TextureBundle& bundle) {
    // No data is passed over silently here, while an empty file logs, because the factory throws
    // on empty bytes.
    if (!hasData()) return nullptr;
    if (data().empty()) {
        utils::Log::error("Loading rigging texture decode error: {0}", "Empty file: " + path());
        return nullptr;
    }
    // The factory takes what it needs from the bytes before this returns.
    return bundle.createTextureForArmature(id(), data(), _autoScale);
}

}  // namespace emberlith::core::textures
