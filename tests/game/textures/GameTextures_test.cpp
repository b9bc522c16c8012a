/*
 * Checks that the game catalogue's getters return the drawings paired with them here, at texture
 * scale 1 and at 0.78125. The pairs are split by where the picture lives: entries of one shared
 * atlas, and drawings with a texture of their own, since a different helper checks each kind. For
 * each scale a fresh world loads the shared catalogue before the getters are compared.
 */
#include "game/textures/GameTextures.h"

#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

using Getter = catalogue_test::Getter<GameTextures>;

const Getter ATLAS_ENTRIES[] = {
    {&GameTextures::pauseAd, art::ad::PauseAd},
    {&GameTextures::bestScore, art::BestScore},
    {&GameTextures::candyJar, art::effects::CandyJar},
    {&GameTextures::restartUpButton, art::buttons::RestartUpButton},
    {&GameTextures::restartDownButton, art::buttons::RestartDownButton},
    {&GameTextures::pauseUpButton, art::buttons::PauseUpButton},
    {&GameTextures::pauseDownButton, art::buttons::PauseDownButton},
    {&GameTextures::nextUpButton, art::buttons::NextUpButton},
    {&GameTextures::nextDownButton, art::buttons::NextDownButton},
    {&GameTextures::menuUpButton, art::buttons::MenuUpButton},
    {&GameTextures::menuDownButton, art::buttons::MenuDownButton},
    {&GameTextures::continueUpButton, art::buttons::ContinueUpButton},
    {&GameTextures::continueDownButton, art::buttons::ContinueDownButton},
};

const Getter OWN_TEXTURES[] = {
    {&GameTextures::helpHand, art::game::HelpHand},
    {&GameTextures::helpFocus, art::game::HelpFocus},
    {&GameTextures::helpBackground, art::game::HelpBackground},
};

TEST(GameTextures, EveryGetterGivesItsDrawingAtEitherTextureScale) {
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        CatalogueWorld world(scale);
        auto game = TextureBundle::get<GameTextures>();
        ASSERT_TRUE(world.load({game}));
        // Comparing the counts catches an atlas entry that has no row in the table: with 13 rows,
        // a fourteenth name in the atlas fails here, which a walk over the rows alone could not
        // notice.
        EXPECT_EQ(game->getTextureAtlas("GameTexturesAtlas")->names().size(), std::size(ATLAS_ENTRIES));
        catalogue_test::expectAtlasEntries<GameTextures>(*game, "GameTexturesAtlas", ATLAS_ENTRIES, scale);
        catalogue_test::expectOwnTextures<GameTextures>(*game, OWN_TEXTURES, scale);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
