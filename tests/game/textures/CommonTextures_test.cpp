/*
 * Loads CommonTextures at two texture scales and checks that its getters give the right drawings.
 * Three tables, one for each atlas, pair getters with symbols, and the helpers from
 * CatalogueWorld.h compare each getter with the atlas entry and with the scaled design size. The
 * particle images stand outside the tables, because they do not follow the scale. A second
 * instance made beside the shared one must hand out the same textures.
 */
#include "game/textures/CommonTextures.h"

#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

using Getter = catalogue_test::Getter<CommonTextures>;

// Rows are looked up in CommonTexturesAtlas1 alone, so a drawing that moves to another atlas needs
// its row moved as well.
const Getter ATLAS_1[] = {
    {&CommonTextures::cloud3, art::game::Cloud3},
    {&CommonTextures::cloud2, art::game::Cloud2},
    {&CommonTextures::cloud1, art::game::Cloud1},
    {&CommonTextures::whiteStarSmall, art::stars::WhiteStarSmall},
    {&CommonTextures::whiteStarMedium, art::stars::WhiteStarMedium},
    {&CommonTextures::whiteStarBig, art::stars::WhiteStarBig},
    {&CommonTextures::menuBackground2014City4, art::MenuBackground2014City4},
    {&CommonTextures::menuBackground2013City4, art::MenuBackground2013City4},
    {&CommonTextures::menuBackground2014, art::MenuBackground2014},
    {&CommonTextures::menuBackground2013, art::MenuBackground2013},
};
const Getter ATLAS_2[] = {
    {&CommonTextures::menuBackground2014City3, art::MenuBackground2014City3},
    {&CommonTextures::menuBackground2014City2, art::MenuBackground2014City2},
    {&CommonTextures::menuBackground2014City1, art::MenuBackground2014City1},
    {&CommonTextures::menuBackground2013City3, art::MenuBackground2013City3},
    {&CommonTextures::menuBackground2013City2, art::MenuBackground2013City2},
    {&CommonTextures::menuBackground2013City1, art::MenuBackground2013City1},
};
// The up and down drawings of a button can be equal in size, so it is the comparison with the
// named atlas entry that tells them apart.
const Getter ATLAS_3[] = {
    {&CommonTextures::confirmUpButton, art::buttons::ConfirmUpButton},
    {&CommonTextures::confirmDownButton, art::buttons::ConfirmDownButton},
    {&CommonTextures::closeUpButton, art::buttons::CloseUpButton},
    {&CommonTextures::closeDownButton, art::buttons::CloseDownButton},
    {&CommonTextures::backUpButton, art::buttons::BackUpButton},
    {&CommonTextures::backDownButton, art::buttons::BackDownButton},
    {&CommonTextures::dialogBackground, art::DialogBackground},
};

TEST(CommonTextures, EveryGetterGivesItsDrawingAtEitherTextureScaleAndTheParticleImagesKeepTheirSize) {
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        // A new world for each scale resets the shared catalogue, so the second round starts from
        // an unloaded one. It has to exist before the catalogue is asked for.
        CatalogueWorld world(scale);
        auto common = TextureBundle::get<CommonTextures>();
        CommonTextures later;  // forwards to the shared instance
        // Before the load a getter gives null instead of failing, through the second instance as
        // well as the shared one.
        EXPECT_EQ(later.cloud1(), nullptr);
        EXPECT_EQ(common->snowflake(), nullptr);
        ASSERT_TRUE(world.load({common}));

        // The template argument is spelled out because the compiler cannot deduce a span parameter
        // from a plain array.
        catalogue_test::expectAtlasEntries<CommonTextures>(*common, "CommonTexturesAtlas1", ATLAS_1, scale,
                                                           &later);
        catalogue_test::expectAtlasEntries<CommonTextures>(*common, "CommonTexturesAtlas2", ATLAS_2, scale,
                                                           &later);
        catalogue_test::expectAtlasEntries<CommonTextures>(*common, "CommonTexturesAtlas3", ATLAS_3, scale,
                                                           &later);
        for (auto image : {&CommonTextures::snowflake, &CommonTextures::blob, &CommonTextures::star}) {
            auto texture = (*common.*image)();
            ASSERT_NE(texture, nullptr);
            // Stays 64 at both scales; a drawing that followed the scale would be 50 at 0.78125.
            EXPECT_EQ(texture->nativeWidth(), 64);
            EXPECT_EQ(texture->nativeHeight(), 64);
        }
        // The particle images are found by a text id, not by a symbol.
        EXPECT_EQ(common->star(), common->getTexture("star"));
        // The skies cover the stage, whatever its size.
        EXPECT_DOUBLE_EQ(common->menuBackground2013()->width(), 768 * scale);
        EXPECT_DOUBLE_EQ(common->menuBackground2014()->height(), 1024 * scale);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
