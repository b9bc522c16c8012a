/*
 * Registers the pictures that several screens share about levels and picks a toy's picture from a
 * level id. The toy table, reached through art::toys::byName, ties the two together: registration
 * walks the names in TOYS, while the lookup takes the name out of the id, and both end at the same
 * picture and placeholder symbols. Ids that name no toy get a blank texture held by the shared
 * instance.
 */
#include "game/textures/LevelCommonTextures.h"

#include <stdexcept>
#include <string>

#include "artwork/textures/Symbols.h"
#include "artwork/textures/toys/ToyParts.h"
#include "framework/core/textures/TextureUtil.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;
using TexturePtr = std::shared_ptr<platform::display::Texture>;

// Any instance, not only get<LevelCommonTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<LevelCommonTextures>();

// Cut off the front of an id to get the toy's name: "levelTank" leaves "Tank".
constexpr std::string_view LEVEL_PREFIX = "level";

// The toys in the order their pictures are drawn.
constexpr std::string_view TOYS[] = {
    "Cubes", "Locomotive", "RockingHorse", "Rocket",     "Fish",      "Plane",
    "Ship",  "Bus",        "Helicopter",   "Piramidka",  "Truck",     "Ufo",
    "Ball",  "PoliceCar",  "Traktor",      "Ekskavator", "Pozhezhna", "LondonBus",
    "Snake", "Matreshka",  "Kosmonavt",    "Bear",       "Cannon",    "Clown",
    "Duck",  "Nevalashka", "Tank",         "Phone",      "Pianino",   "Horse",
};
}  // namespace

// Registers 66 textures: five level pictures, two for each of the thirty toys, and the candy icon.
void LevelCommonTextures::regTextures() {
    TextureBundle::regTextures();
    for (const platform::vector::SymbolInfo* symbol :
         {&art::RoomImage2013, &art::RoomImage2014, &art::LevelBackground, &art::LevelScoreBackground,
          &art::BonusLevelUnlocked})
        regVectartTexture(symbol);
    for (std::string_view name : TOYS) {
        const art::toys::Toy* toy = art::toys::byName(name);
        // A name in TOYS that the toy table lacks stops registration here, before the null toy is
        // dereferenced.
        if (!toy) throw std::logic_error("LevelCommonTextures: no toy " + std::string(name));
        regVectartTexture(toy->picture);
        regVectartTexture(toy->placeholder);
    }
    regVectartTexture(&art::CandyScore);
}

TexturePtr LevelCommonTextures::candyScore() {
    return getTexture(&art::CandyScore);
}
TexturePtr LevelCommonTextures::levelBackground() {
    return getTexture(&art::LevelBackground);
}
TexturePtr LevelCommonTextures::levelScoreBackground() {
    return getTexture(&art::LevelScoreBackground);
}
TexturePtr LevelCommonTextures::bonusLevelUnlocked() {
    return getTexture(&art::BonusLevelUnlocked);
}

// With "levelTank" and completed true this returns the texture of Tank's picture, with false that
// of its placeholder.
TexturePtr LevelCommonTextures::getLevelTextureById(std::string_view id, bool completed) {
    // The prefix test also keeps substr within range, since the id then has at least five
    // characters.
    if (id.starts_with(LEVEL_PREFIX)) {
        if (const art::toys::Toy* toy = art::toys::byName(id.substr(LEVEL_PREFIX.size())))
            return getTexture(completed ? toy->picture : toy->placeholder);
    }
    // The blank is kept on the shared instance even when another instance is asked, so callers all
    // receive the same object.
    auto& shared = static_cast<LevelCommonTextures&>(singleton());
    // Made on demand and not through regTextures, so it is available even before a load. The
    // content scale is read once, at that moment.
    if (!shared.blank_)
        shared.blank_ = platform::display::Texture::empty(
            1, 1, {.scale = emberlith::core::textures::TextureUtil::contentScale()});
    return shared.blank_;
}

}  // namespace corvath::games::brambletap::textures
