#include "game/textures/LevelTextures.h"

#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

TEST(LevelTextures, EveryGetterGivesItsOwnTextureOfItsDrawingAtEitherTextureScale) {
    // The first room card's picture is the first promotion drawing; an advert
    // card reads its picture by the symbol its level names.
    const catalogue_test::Getter<LevelTextures> getters[] = {
        {&LevelTextures::levelBackgroundShade, art::LevelBackgroundShade},
        {&LevelTextures::levelLock, art::LevelLock},
        {&LevelTextures::roomAd, art::ad::LevelAd},
        {&LevelTextures::levelAd2, art::ad::LevelAd2},
        {&LevelTextures::levelAd3, art::ad::LevelAd3},
    };
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        CatalogueWorld world(scale);
        auto level = TextureBundle::get<LevelTextures>();
        ASSERT_TRUE(world.load({level}));
        catalogue_test::expectOwnTextures<LevelTextures>(*level, getters, scale);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
