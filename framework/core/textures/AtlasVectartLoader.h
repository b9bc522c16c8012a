#pragma once
// AtlasVectartLoader: an atlas whose sources are artwork symbols, one
// VectartLoader per class in list order (no cropping), each drawn at the
// layout entry named by its short class name.
#include <vector>

#include "framework/core/textures/AtlasLoader.h"

namespace emberlith::core::textures {

class AtlasVectartLoader : public AtlasLoader {
public:
    AtlasVectartLoader(std::string id, const std::vector<SymbolClass>& vectarts, std::string xmlPath,
                       bool autoScale = true);
};

}  // namespace emberlith::core::textures
