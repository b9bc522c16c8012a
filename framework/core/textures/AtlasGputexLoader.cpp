/*
 * Feeds one compressed texture file and its unscaled layout to the bundle as an atlas, with
 * source_ and the base's only loader being the same object.
 */
#include "framework/core/textures/AtlasGputexLoader.h"

#include "framework/core/textures/TextureBundle.h"

namespace emberlith::core::textures {

AtlasGputexLoader::AtlasGputexLoader(std::string id, std::string gputexPath, std::string xmlPath)
    : AtlasLoader(id, {std::make_shared<GputexLoader>(id, std::move(gputexPath))}, std::move(xmlPath), false),
      source_(std::static_pointer_cast<GputexLoader>(_loaders.front())) {}

std::shared_ptr<async::Future> AtlasGputexLoader::build(TextureBundle& bundle) {
    // Either part missing means no atlas is made.
    if (source_->hasData() && layout())
        bundle.createTextureAtlasFromByteArray(_id, source_->data(), *layout());
    return nullptr;
}

}  // namespace emberlith::core::textures
