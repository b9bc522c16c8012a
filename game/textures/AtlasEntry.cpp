/*
 * Looks up an atlas by its id and then a texture in it by name, giving null instead of
 * dereferencing an atlas that isn't there.
 */
#include "game/textures/AtlasEntry.h"

namespace corvath::games::brambletap::textures {

std::shared_ptr<platform::display::Texture> atlasEntry(emberlith::core::textures::TextureBundle& bundle,
                                                       const emberlith::core::textures::TextureKey& atlasId,
                                                       std::string_view name) {
    auto atlas = bundle.getTextureAtlas(atlasId);
    return atlas ? atlas->getTexture(name) : nullptr;
}

}  // namespace corvath::games::brambletap::textures
