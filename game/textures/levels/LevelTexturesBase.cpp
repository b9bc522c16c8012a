/*
 * Keeps a list of part symbols beside the bundle's own registrations, and uses it to turn a part
 * index back into a texture.
 */
#include "game/textures/levels/LevelTexturesBase.h"

#include <stdexcept>
#include <string>

#include "artwork/textures/toys/ToyParts.h"

namespace corvath::games::brambletap::textures::levels {

void LevelTexturesBase::regVectartTexture(emberlith::core::textures::SymbolClass source,
                                          const emberlith::core::textures::DrawingOptions& options) {
    TextureBundle::regVectartTexture(source, options);
    // Recorded after the bundle's registration, so a registration that throws leaves no index
    // behind.
    map.push_back(source);
}

// An unknown toy name throws std::logic_error before anything is registered.
void LevelTexturesBase::regToyParts(std::string_view toy) {
    const ::textures::toys::Toy* found = ::textures::toys::byName(toy);
    if (!found) throw std::logic_error("No toy named " + std::string(toy));
    // Goes through the override above, so each part also gets its place in map.
    for (const ::textures::toys::ToyPart& part : found->parts) regVectartTexture(part.symbol);
}

std::shared_ptr<platform::display::Texture> LevelTexturesBase::getPart(int32_t index) {
    // Resolving first makes an unused first instance the shared one, which registers.
    if (&singleton() != this)
        throw std::out_of_range(name() + ": parts are asked of the instance that registered them");
    if (index < 0 || size_t(index) >= map.size())
        throw std::out_of_range(name() + ": no part " + std::to_string(index) + " of " +
                                std::to_string(map.size()));
    return getTexture(map[size_t(index)]);
}

}  // namespace corvath::games::brambletap::textures::levels
