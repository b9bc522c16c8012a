#pragma once
// The lookup behind every catalogue getter of an atlas entry: the atlas filed
// under `atlasId`, then its entry `name` (a symbol's short name). Null while
// the atlas has not been built (before the catalogue's first load) and when
// its layout has no such entry.
//   return atlasEntry(*this, "CommonTexturesAtlas1", art::game::Cloud1.shortName);
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

std::shared_ptr<platform::display::Texture> atlasEntry(emberlith::core::textures::TextureBundle& bundle,
                                                       const emberlith::core::textures::TextureKey& atlasId,
                                                       std::string_view name);

}  // namespace corvath::games::brambletap::textures
