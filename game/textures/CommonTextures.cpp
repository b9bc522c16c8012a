/*
 * Registers three particle bitmaps and three vector atlases, then serves their textures through
 * named getters. Registration files an atlas under its id with the symbols to draw and the path of
 * its layout; a getter goes back through that id and the symbol's short name. The two halves must
 * agree: a getter that names the wrong atlas finds no entry and returns null. Moving a symbol to
 * another atlas therefore means changing its list in regTextures(), its getter and the layout
 * files together.
 */
#include "game/textures/CommonTextures.h"

#include "artwork/textures/Symbols.h"
#include "game/textures/AtlasEntry.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;

// Any instance, not only get<CommonTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<CommonTextures>();

using TexturePtr = std::shared_ptr<platform::display::Texture>;

// An id serves three ends: the registration key, the getters' lookup key and the layout's file
// name, so ATLAS_1 leads to "../textures/CommonTexturesAtlas1.xml". Renaming an id means renaming
// its file.
const std::string ATLAS_1 = "CommonTexturesAtlas1";
const std::string ATLAS_2 = "CommonTexturesAtlas2";
const std::string ATLAS_3 = "CommonTexturesAtlas3";
}  // namespace

void CommonTextures::regTextures() {
    TextureBundle::regTextures();
    // Particle images keep their own pixel size whatever the texture scale.
    for (const char* image : {"snowflake", "blob", "star"})
        regBitmapTexture(image, std::string("../textures/particles/") + image + ".png", {.autoScale = false});
    regVectartTextureAtlas(
        ATLAS_1,
        {&art::game::Cloud3, &art::game::Cloud2, &art::game::Cloud1, &art::stars::WhiteStarSmall,
         &art::stars::WhiteStarMedium, &art::stars::WhiteStarBig, &art::MenuBackground2014City4,
         &art::MenuBackground2013City4, &art::MenuBackground2014, &art::MenuBackground2013},
        "../textures/" + ATLAS_1 + ".xml");
    // City layers 1 to 3 of both years go here while layer 4 sits in ATLAS_1, so a whole skyline
    // needs both atlases built.
    regVectartTextureAtlas(
        ATLAS_2,
        {&art::MenuBackground2014City3, &art::MenuBackground2014City2, &art::MenuBackground2014City1,
         &art::MenuBackground2013City3, &art::MenuBackground2013City2, &art::MenuBackground2013City1},
        "../textures/" + ATLAS_2 + ".xml");
    // Buttons are drawn as separate up and down images, so one button takes two entries:
    // ConfirmUpButton and ConfirmDownButton, for example.
    regVectartTextureAtlas(
        ATLAS_3,
        {&art::buttons::ConfirmUpButton, &art::buttons::ConfirmDownButton, &art::buttons::CloseUpButton,
         &art::buttons::CloseDownButton, &art::buttons::BackUpButton, &art::buttons::BackDownButton,
         &art::DialogBackground},
        "../textures/" + ATLAS_3 + ".xml");
}

TexturePtr CommonTextures::snowflake() {
    // Looked up by the plain string id, not through an atlas; it must match the id in the loop of
    // regTextures() letter for letter.
    return getTexture("snowflake");
}
TexturePtr CommonTextures::blob() {
    return getTexture("blob");
}
TexturePtr CommonTextures::star() {
    return getTexture("star");
}

// From here to menuBackground2013() the getters read ATLAS_1. The short name is taken from the
// artwork symbol that was registered, so the name isn't spelled out a second time here.
TexturePtr CommonTextures::cloud3() {
    return atlasEntry(*this, ATLAS_1, art::game::Cloud3.shortName);
}
TexturePtr CommonTextures::cloud2() {
    return atlasEntry(*this, ATLAS_1, art::game::Cloud2.shortName);
}
TexturePtr CommonTextures::cloud1() {
    return atlasEntry(*this, ATLAS_1, art::game::Cloud1.shortName);
}
TexturePtr CommonTextures::whiteStarSmall() {
    return atlasEntry(*this, ATLAS_1, art::stars::WhiteStarSmall.shortName);
}
TexturePtr CommonTextures::whiteStarMedium() {
    return atlasEntry(*this, ATLAS_1, art::stars::WhiteStarMedium.shortName);
}
TexturePtr CommonTextures::whiteStarBig() {
    return atlasEntry(*this, ATLAS_1, art::stars::WhiteStarBig.shortName);
}
TexturePtr CommonTextures::menuBackground2014City4() {
    return atlasEntry(*this, ATLAS_1, art::MenuBackground2014City4.shortName);
}
TexturePtr CommonTextures::menuBackground2013City4() {
    return atlasEntry(*this, ATLAS_1, art::MenuBackground2013City4.shortName);
}
TexturePtr CommonTextures::menuBackground2014() {
    return atlasEntry(*this, ATLAS_1, art::MenuBackground2014.shortName);
}
TexturePtr CommonTextures::menuBackground2013() {
    return atlasEntry(*this, ATLAS_1, art::MenuBackground2013.shortName);
}

// The six nearer city layers come from ATLAS_2; asking ATLAS_1 for one would give null even after
// loading.
TexturePtr CommonTextures::menuBackground2014City3() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2014City3.shortName);
}
TexturePtr CommonTextures::menuBackground2014City2() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2014City2.shortName);
}
TexturePtr CommonTextures::menuBackground2014City1() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2014City1.shortName);
}
TexturePtr CommonTextures::menuBackground2013City3() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2013City3.shortName);
}
TexturePtr CommonTextures::menuBackground2013City2() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2013City2.shortName);
}
TexturePtr CommonTextures::menuBackground2013City1() {
    return atlasEntry(*this, ATLAS_2, art::MenuBackground2013City1.shortName);
}

// The pop-up's parts come from ATLAS_3, which registers the seven drawings these last getters ask
// for.
TexturePtr CommonTextures::confirmUpButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::ConfirmUpButton.shortName);
}
TexturePtr CommonTextures::confirmDownButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::ConfirmDownButton.shortName);
}
TexturePtr CommonTextures::closeUpButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::CloseUpButton.shortName);
}
TexturePtr CommonTextures::closeDownButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::CloseDownButton.shortName);
}
TexturePtr CommonTextures::backUpButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::BackUpButton.shortName);
}
TexturePtr CommonTextures::backDownButton() {
    return atlasEntry(*this, ATLAS_3, art::buttons::BackDownButton.shortName);
}
TexturePtr CommonTextures::dialogBackground() {
    return atlasEntry(*this, ATLAS_3, art::DialogBackground.shortName);
}

}  // namespace corvath::games::brambletap::textures
