/*
 * Wraps each artwork symbol in a VectartLoader and leaves layout, drawing and building to
 * AtlasLoader.
 */
#include "framework/core/textures/AtlasVectartLoader.h"

#include "framework/core/textures/VectartLoader.h"

namespace emberlith::core::textures {

namespace {
std::vector<std::shared_ptr<ITextureLoader>> sourcesOf(const std::vector<SymbolClass>& vectarts,
                                                       bool autoScale) {
    std::vector<std::shared_ptr<ITextureLoader>> sources;
    // Sources and layout get the same autoScale, so that the artwork fits the regions it is drawn
    // at. An empty list gives no sources, and the sheet stays blank.
    for (SymbolClass symbol : vectarts)
        sources.push_back(std::make_shared<VectartLoader>(symbol, DrawingOptions{.autoScale = autoScale}));
    return sources;
}
}  // namespace

AtlasVectartLoader::AtlasVectartLoader(std::string id, const std::vector<SymbolClass>& vectarts,
                                       std::string xmlPath, bool autoScale)
    : AtlasLoader(std::move(id), sourcesOf(vectarts, autoScale), std::move(xmlPath), autoScale) {}

}  // namespace emberlith::core::textures
