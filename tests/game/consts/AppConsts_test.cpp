/*
 * Checks the constants for toy levels and web links against the rules that other code relies on.
 * The level ids are matched with the drawn toys in both directions, by looking each one up and by
 * comparing totals.
 */
#include "game/consts/AppConsts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "artwork/textures/toys/ToyParts.h"

namespace corvath::games::brambletap::consts {
namespace {

TEST(AppConsts, EveryToyLevelIdNamesOneDrawnToyAndNoOtherIdDoes) {
    std::set<std::string_view> toys;
    for (std::string_view id : AppConsts::TOY_LEVELS) {
        SCOPED_TRACE(std::string(id));
        ASSERT_TRUE(id.starts_with("level"));
        EXPECT_TRUE(AppConsts::isToyLevel(id));
        EXPECT_NE(textures::toys::byName(AppConsts::toyName(id)), nullptr);
        // The set drops duplicates, so a repeated id in a list of 30 would leave 29 and fail the
        // count below.
        toys.insert(id);
    }
    EXPECT_EQ(toys.size(), 30u);
    EXPECT_EQ(AppConsts::toyName(AppConsts::LEVEL_LONDON_BUS), "LondonBus");
    EXPECT_EQ(textures::toys::all().size(), 30u);

    // Near misses: real levels without a toy, an empty id, wrong case, a name without its prefix
    // and the prefix alone. Each must give an empty name, not a partly cut one.
    for (std::string_view other :
         {AppConsts::LEVEL_AD, AppConsts::LEVEL_MORE, std::string_view(), std::string_view("leveltank"),
          std::string_view("levelUFO"), std::string_view("Tank"), std::string_view("level")}) {
        SCOPED_TRACE(std::string(other));
        EXPECT_FALSE(AppConsts::isToyLevel(other));
        EXPECT_EQ(AppConsts::toyName(other), "");
    }
}

TEST(AppConsts, LinksThatOpenOnePageComeFromOneSetting) {
    EXPECT_EQ(AppConsts::AD_ROOM_URL, AppConsts::AD_PAUSE_URL);
    EXPECT_EQ(AppConsts::MORE_URL, AppConsts::GAME_URL);
    // The pause and more links are left out because the equalities above already tie them to links
    // in this list.
    for (std::string_view url : {AppConsts::FACEBOOK_URL, AppConsts::TWITTER_URL, AppConsts::AD_ROOM_URL,
                                 AppConsts::AD_LEVEL_1_URL, AppConsts::AD_LEVEL_2_URL, AppConsts::GAME_URL}) {
        SCOPED_TRACE(std::string(url));
        EXPECT_TRUE(url.starts_with("https://"));  // the browser opens only web addresses
    }
    EXPECT_FALSE(AppConsts::ADNET_INTERSTITIAL_AD_ID.empty());
    EXPECT_FALSE(AppConsts::GA_TRACKER_ID.empty());
}

}  // namespace
}  // namespace corvath::games::brambletap::consts
