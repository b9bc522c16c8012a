/*
 * Registers thirteen drawings as entries of one atlas and three more as separate textures, then
 * answers each getter by looking its drawing up again. The symbol in artwork/textures/Symbols.h is
 * the only link between the two halves: regTextures hands its address over, and a getter uses
 * either that address or the symbol's shortName. A getter therefore has to use the lookup that
 * matches how its drawing was registered. Nothing is stored in this class itself.
 */
#include "game/textures/GameTextures.h"

#include "artwork/textures/Symbols.h"
#include "game/textures/AtlasEntry.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;
using TexturePtr = std::shared_ptr<platform::display::Texture>;

// Any instance, not only get<GameTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<GameTextures>();

// Serves both as the key the atlas is registered and looked up under and as the stem of its layout
// path, which comes out as "../textures/GameTexturesAtlas.xml". Changing it means renaming the
// layout file too.
const std::string ATLAS = "GameTexturesAtlas";
}  // namespace

// A new atlas drawing needs its symbol in this list and a getter that goes through atlasEntry.
void GameTextures::regTextures() {
    TextureBundle::regTextures();
    regVectartTextureAtlas(
        ATLAS,
        {&art::ad::PauseAd, &art::BestScore, &art::effects::CandyJar, &art::buttons::RestartUpButton,
         &art::buttons::RestartDownButton, &art::buttons::PauseUpButton, &art::buttons::PauseDownButton,
         &art::buttons::NextUpButton, &art::buttons::NextDownButton, &art::buttons::MenuUpButton,
         &art::buttons::MenuDownButton, &art::buttons::ContinueUpButton, &art::buttons::ContinueDownButton},
        "../textures/" + ATLAS + ".xml");
    // These three stay out of the atlas, so their getters ask getTexture by symbol address.
    regVectartTexture(&art::game::HelpBackground);
    regVectartTexture(&art::game::HelpHand);
    regVectartTexture(&art::game::HelpFocus);
}

TexturePtr GameTextures::helpHand() {
    return getTexture(&art::game::HelpHand);
}
TexturePtr GameTextures::helpFocus() {
    return getTexture(&art::game::HelpFocus);
}
TexturePtr GameTextures::helpBackground() {
    return getTexture(&art::game::HelpBackground);
}
// From here on the getters find their drawing by name within the atlas.
TexturePtr GameTextures::pauseAd() {
    return atlasEntry(*this, ATLAS, art::ad::PauseAd.shortName);
}
TexturePtr GameTextures::bestScore() {
    return atlasEntry(*this, ATLAS, art::BestScore.shortName);
}
TexturePtr GameTextures::candyJar() {
    return atlasEntry(*this, ATLAS, art::effects::CandyJar.shortName);
}
TexturePtr GameTextures::restartUpButton() {
    return atlasEntry(*this, ATLAS, art::buttons::RestartUpButton.shortName);
}
TexturePtr GameTextures::restartDownButton() {
    return atlasEntry(*this, ATLAS, art::buttons::RestartDownButton.shortName);
}
TexturePtr GameTextures::pauseUpButton() {
    return atlasEntry(*this, ATLAS, art::buttons::PauseUpButton.shortName);
}
TexturePtr GameTextures::pauseDownButton() {
    return atlasEntry(*this, ATLAS, art::buttons::PauseDownButton.shortName);
}
TexturePtr GameTextures::nextUpButton() {
    return atlasEntry(*this, ATLAS, art::buttons::NextUpButton.shortName);
}
TexturePtr GameTextures::nextDownButton() {
    return atlasEntry(*this, ATLAS, art::buttons::NextDownButton.shortName);
}
TexturePtr GameTextures::menuUpButton() {
    return atlasEntry(*this, ATLAS, art::buttons::MenuUpButton.shortName);
}
TexturePtr GameTextures::menuDownButton() {
    return atlasEntry(*this, ATLAS, art::buttons::MenuDownButton.shortName);
}
TexturePtr GameTextures::continueUpButton() {
    return atlasEntry(*this, ATLAS, art::buttons::ContinueUpButton.shortName);
}
TexturePtr GameTextures::continueDownButton() {
    return atlasEntry(*this, ATLAS, art::buttons::ContinueDownButton.shortName);
}

}  // namespace corvath::games::brambletap::textures
