/*
 * Builds an atlas from one image by giving AtlasLoader a single BitmapLoader, with the same
 * autoScale for image and layout so that regions fit the pixels.
 */
#include "framework/core/textures/AtlasBitmapLoader.h"

#include "framework/core/textures/BitmapLoader.h"

namespace emberlith::core::textures {

// id is copied because both atlas and source need it.
AtlasBitmapLoader::AtlasBitmapLoader(std::string id, std::string bitmapPath, std::string xmlPath,
                                     bool autoScale, bool checkPolicyFile)
    : AtlasLoader(id,
                  {std::make_shared<BitmapLoader>(
                      id, std::move(bitmapPath),
                      DrawingOptions{.autoScale = autoScale, .checkPolicyFile = checkPolicyFile})},
                  std::move(xmlPath), autoScale) {}

}  // namespace emberlith::core::textures
