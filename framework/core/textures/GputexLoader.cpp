/*
 * Hands the bytes of one file to the bundle, which decodes them and files a texture under the
 * loader's id.
 */
#include "framework/core/textures/GputexLoader.h"

#include "framework/core/textures/TextureBundle.h"

namespace emberlith::core::textures {

GputexLoader::GputexLoader(std::string id, std::string path)
    : ByteFileLoader(std::move(id), std::move(path), "Loading gputex texture IO error: {0}") {}

std::shared_ptr<async::Future> GputexLoader::build(TextureBundle& bundle) {
    // After a failed read nothing is filed.
    if (hasData()) bundle.createTextureFromByteArray(id(), data());
    return nullptr;
}

}  // namespace emberlith::core::textures
