/*
 * Checks the menu catalogue, whose 28 listed getters each have a texture of their own instead of
 * an atlas entry. One table of getters and drawings serves two tests: a comparison at two scales,
 * and a reload that must refill the same texture objects at a new size. Between them stands a test
 * of the close buttons, whose drawings the common catalogue uses too, to show that the two copies
 * load and unload apart.
 */
#include "game/textures/MenuTextures.h"

#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"
#include "game/textures/CommonTextures.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

using Getter = catalogue_test::Getter<MenuTextures>;

// The language buttons' Up look is the drawing of a language not chosen.
const Getter GETTERS[] = {
    {&MenuTextures::gameName, art::GameName},
    {&MenuTextures::menuScoreLabel, art::MenuScoreLabel},
    {&MenuTextures::closeUpButton, art::buttons::CloseUpButton},
    {&MenuTextures::closeDownButton, art::buttons::CloseDownButton},
    {&MenuTextures::playUpButton, art::buttons::PlayUpButton},
    {&MenuTextures::playDownButton, art::buttons::PlayDownButton},
    {&MenuTextures::settingsUpButton, art::buttons::SettingsUpButton},
    {&MenuTextures::settingsDownButton, art::buttons::SettingsDownButton},
    {&MenuTextures::facebookUpButton, art::buttons::FacebookUpButton},
    {&MenuTextures::facebookDownButton, art::buttons::FacebookDownButton},
    {&MenuTextures::twitterUpButton, art::buttons::TwitterUpButton},
    {&MenuTextures::twitterDownButton, art::buttons::TwitterDownButton},
    {&MenuTextures::soundOnUpButton, art::buttons::SoundOnUpButton},
    {&MenuTextures::soundOnDownButton, art::buttons::SoundOnDownButton},
    {&MenuTextures::soundOffUpButton, art::buttons::SoundOffUpButton},
    {&MenuTextures::soundOffDownButton, art::buttons::SoundOffDownButton},
    {&MenuTextures::sfxOnUpButton, art::buttons::SfxOnUpButton},
    {&MenuTextures::sfxOnDownButton, art::buttons::SfxOnDownButton},
    {&MenuTextures::sfxOffUpButton, art::buttons::SfxOffUpButton},
    {&MenuTextures::sfxOffDownButton, art::buttons::SfxOffDownButton},
    {&MenuTextures::creditsUpButton, art::buttons::CreditsUpButton},
    {&MenuTextures::creditsDownButton, art::buttons::CreditsDownButton},
    {&MenuTextures::langEngUpButton, art::buttons::LangEngNormalButton},
    {&MenuTextures::langEngDownButton, art::buttons::LangEngSelectedButton},
    {&MenuTextures::langRuUpButton, art::buttons::LangRuNormalButton},
    {&MenuTextures::langRuDownButton, art::buttons::LangRuSelectedButton},
    {&MenuTextures::langUaUpButton, art::buttons::LangUaNormalButton},
    {&MenuTextures::langUaDownButton, art::buttons::LangUaSelectedButton},
};

TEST(MenuTextures, EveryGetterGivesItsOwnTextureOfItsDrawingAtEitherTextureScale) {
    // A few pixel sizes written out as plain numbers, beside the general comparison with the
    // drawings. A row holds for its own scale only.
    struct Size {
        const char* name;
        std::shared_ptr<platform::display::Texture> (MenuTextures::*getter)();
        double scale;
        int width, height;
    };
    // 515 * 0.78125 is about 402.3 and 228 * 0.78125 about 178.1, which become 402 and 178 whole
    // pixels.
    const Size sizes[] = {
        {"title", &MenuTextures::gameName, 1, 515, 228},
        {"title, smaller", &MenuTextures::gameName, 0.78125, 402, 178},
        {"score badge, smaller", &MenuTextures::menuScoreLabel, 0.78125, 93, 182},
    };
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        CatalogueWorld world(scale);
        auto menu = TextureBundle::get<MenuTextures>();
        MenuTextures later;
        ASSERT_TRUE(world.load({menu}));
        catalogue_test::expectOwnTextures<MenuTextures>(*menu, GETTERS, scale, &later);
        for (const Size& s : sizes) {
            // Comparing doubles exactly works here: both sides come from the same literals, and
            // 0.78125 is 25/32, which a double holds without rounding.
            if (s.scale != scale) continue;
            SCOPED_TRACE(s.name);
            // Unary * binds before .*, so this reads as (*menu).*(s.getter), and the outer
            // parentheses are needed to call the result.
            EXPECT_EQ((*menu.*s.getter)()->nativeWidth(), s.width);
            EXPECT_EQ((*menu.*s.getter)()->nativeHeight(), s.height);
        }
    }
}

TEST(MenuTextures, TheCloseButtonsAreTexturesApartFromThePopUpAtlasEntriesOfTheSameDrawing) {
    CatalogueWorld world;
    auto menu = TextureBundle::get<MenuTextures>();
    auto common = TextureBundle::get<CommonTextures>();
    ASSERT_TRUE(world.load({menu}));
    ASSERT_NE(menu->closeUpButton(), nullptr);
    EXPECT_EQ(common->closeUpButton(), nullptr);  // its catalogue is not loaded

    ASSERT_TRUE(world.load({common}));
    auto own = menu->closeUpButton(), entry = common->closeUpButton();
    ASSERT_NE(entry, nullptr);
    // The roots are compared because two distinct texture objects could still be views of one
    // picture. With different roots, unloading the menu empties its own button and leaves the
    // atlas entry drawn.
    EXPECT_NE(own->root(), entry->root());
    menu->unload();
    EXPECT_FALSE(own->hasStorage());
    EXPECT_TRUE(entry->hasStorage());
}

TEST(MenuTextures, AReloadAtAnotherScaleRefillsTheSameTexturesAtTheirNewSize) {
    CatalogueWorld world;
    auto menu = TextureBundle::get<MenuTextures>();
    ASSERT_TRUE(world.load({menu}));
    // Filled in the order of GETTERS; the loop after the reload walks this list in step with the
    // table, so both loops must keep that order.
    std::vector<std::shared_ptr<platform::display::Texture>> before;
    for (const Getter& g : GETTERS) before.push_back((*menu.*g.get)());
    auto play = menu->playUpButton();

    menu->unload();
    EXPECT_EQ(menu->playUpButton(), play);  // unloaded, still the same object
    EXPECT_FALSE(play->hasStorage());
    // Rescaled while the catalogue is unloaded, so the next load draws its textures afresh at 0.5
    // and none is left over from the first scale.
    world.rescale(0.5);
    ASSERT_TRUE(world.load({menu}));
    auto kept = before.begin();
    for (const Getter& g : GETTERS) {
        const auto& texture = *kept++;
        EXPECT_EQ((*menu.*g.get)(), texture);
        catalogue_test::expectOwnTexture(texture, g.symbol, 0.5);
        EXPECT_TRUE(texture->hasStorage());
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
