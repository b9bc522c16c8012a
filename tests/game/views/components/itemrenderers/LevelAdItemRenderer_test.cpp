/*
 * Checks that an advert card takes its picture and the page it opens from the art class of its
 * level, not from the lock. Each card is prepared with a level, placed on the screen and tapped;
 * the test world records opened pages, clicks and screen switches, and a take call hands over what
 * has gathered since the last one.
 */
#include "game/views/components/itemrenderers/LevelAdItemRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/textures/LevelTextures.h"
#include "game/views/PickerWorld.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
namespace {

using consts::AppConsts;
using emberlith::core::textures::TextureBundle;
using Lines = std::vector<std::string>;

std::shared_ptr<model::Level> advert(platform::vector::SymbolClass art) {
    auto level = std::make_shared<model::Level>("levelAd");  // locked, as every advert level is
    level->adClass = art;
    return level;
}

TEST(LevelAdItemRenderer, ShowsItsLevelsAdvertAndOpensThePageOfThatAdvertWhateverTheLock) {
    views::test::PickerWorld world;
    const std::pair<platform::vector::SymbolClass, std::string_view> cases[] = {
        {&::textures::ad::LevelAd2, AppConsts::AD_LEVEL_1_URL},
        {&::textures::ad::LevelAd3, AppConsts::AD_LEVEL_2_URL}};
    for (const auto& [art, url] : cases) {
        SCOPED_TRACE(art->shortName);
        auto card = std::make_shared<LevelAdItemRenderer>();
        // The art is made by prepare, not by the constructor.
        EXPECT_EQ(card->art(), nullptr);
        card->prepare(advert(art));
        ASSERT_NE(card->art(), nullptr);
        EXPECT_EQ(card->art()->texture(), TextureBundle::get<textures::LevelTextures>()->getTexture(art));
        EXPECT_TRUE(card->isFlattened());

        world.place(card);
        world.tapOn(*card);
        EXPECT_EQ(world.takeOpenedPages(), Lines{std::string(url) + " _blank"});
        EXPECT_EQ(world.takeClicks(), 1);
        // A tap leads out to a page, so the picker itself must not navigate.
        EXPECT_TRUE(world.takeSwitches().empty());
        // Taken off so that the next card's tap cannot land on this one.
        world.screen().removeElement(card);
    }

    auto card = std::make_shared<LevelAdItemRenderer>();
    card->prepare(advert(&::textures::ad::LevelAd2));
    // Kept to compare by identity: an equal picture in a new object would not pass.
    const auto first = card->art();
    card->prepare(advert(&::textures::ad::LevelAd3));
    EXPECT_EQ(card->art(), first) << "a later prepare keeps the first art";
    EXPECT_EQ(card->numChildren(), 2) << "the hit area and the one art";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::itemrenderers
