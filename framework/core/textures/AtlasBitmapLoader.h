#pragma once
// AtlasBitmapLoader: an atlas whose sheet is one image file, redrawn at the
// texture scale with autoScale, with the regions of its layout. An unreadable
// image leaves the sheet blank; the atlas is built all the same.
#include "framework/core/textures/AtlasLoader.h"

namespace emberlith::core::textures {

class AtlasBitmapLoader : public AtlasLoader {
public:
    AtlasBitmapLoader(std::string id, std::string bitmapPath, std::string xmlPath, bool autoScale = true,
                      bool checkPolicyFile = false);
};

}  // namespace emberlith::core::textures
