/*
 * Registers five drawings for the level and room cards, each as its own texture, and returns them
 * by symbol address. The getters depend on regTextures having listed the same symbols, and the
 * class keeps no state of its own.
 */
#include "game/textures/LevelTextures.h"

#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;
using TexturePtr = std::shared_ptr<platform::display::Texture>;

// Any instance, not only get<LevelTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<LevelTextures>();
}  // namespace

void LevelTextures::regTextures() {
    TextureBundle::regTextures();
    for (const platform::vector::SymbolInfo* symbol :
         {&art::LevelBackgroundShade, &art::LevelLock, &art::ad::LevelAd, &art::ad::LevelAd2,
          &art::ad::LevelAd3})
        regVectartTexture(symbol);
}

TexturePtr LevelTextures::levelBackgroundShade() {
    return getTexture(&art::LevelBackgroundShade);
}
TexturePtr LevelTextures::levelLock() {
    return getTexture(&art::LevelLock);
}
// The getter's name differs from its symbol: the room card shares LevelAd with the advert level
// cards, so changing that drawing changes both.
TexturePtr LevelTextures::roomAd() {
    return getTexture(&art::ad::LevelAd);
}
TexturePtr LevelTextures::levelAd2() {
    return getTexture(&art::ad::LevelAd2);
}
TexturePtr LevelTextures::levelAd3() {
    return getTexture(&art::ad::LevelAd3);
}

}  // namespace corvath::games::brambletap::textures
