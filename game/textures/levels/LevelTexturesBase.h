#pragma once
// LevelTexturesBase: the base of the toys' part catalogues. A catalogue
// registers its toy's part drawings in ascending order of their number, and
// the base records every vector registration in `map`, so getPart(i) is the
// texture of part i + 1 (null until the catalogue's first load).
//
// The order lives in the instance that registered, the class's shared one:
// getPart on any other instance, or with an index outside the list, throws
// std::out_of_range rather than reading past it.
//   auto tank = std::make_shared<TankTextures>();   // the first, so the shared one
//   tank->load()->then([tank] { image->setTexture(tank->getPart(12)); });   // TankPart13
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures::levels {

class LevelTexturesBase : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::LevelTexturesBase";

    std::shared_ptr<platform::display::Texture> getPart(int32_t index);
    // The number of parts recorded: the toy's on the shared instance, 0 on any other.
    int32_t numParts() const { return static_cast<int32_t>(map.size()); }

protected:
    void regVectartTexture(emberlith::core::textures::SymbolClass source,
                           const emberlith::core::textures::DrawingOptions& options = {}) override;
    // Registers the parts of the toy of that name (see textures::toys), part 1 first.
    void regToyParts(std::string_view toy);

    // The part order: one symbol per vector registration, in call order.
    std::vector<emberlith::core::textures::SymbolClass> map;
};

}  // namespace corvath::games::brambletap::textures::levels
