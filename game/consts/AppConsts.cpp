/*
 * Checks and splits level ids against the list of toy levels, and gives the links and service
 * identifiers their values from the build settings.
 */
#include "game/consts/AppConsts.h"

#include <algorithm>

namespace corvath::games::brambletap::consts {

namespace {
constexpr std::string_view LEVEL_PREFIX = "level";
}

bool AppConsts::isToyLevel(std::string_view levelId) {
    return std::find(TOY_LEVELS.begin(), TOY_LEVELS.end(), levelId) != TOY_LEVELS.end();
}

std::string_view AppConsts::toyName(std::string_view levelId) {
    // The test comes first because substr throws for a start beyond the end, as with an empty id,
    // and would turn "levelAd" into "Ad". The result views the caller's text and must not outlive
    // it.
    return isToyLevel(levelId) ? levelId.substr(LEVEL_PREFIX.size()) : std::string_view();
}

// The settings arrive as compile definitions of this file only (consts/CMakeLists.txt).
const std::string_view AppConsts::FACEBOOK_URL = BT_FACEBOOK_URL;
const std::string_view AppConsts::TWITTER_URL = BT_TWITTER_URL;
const std::string_view AppConsts::AD_ROOM_URL = BT_AD_ROOM_URL;
const std::string_view AppConsts::AD_PAUSE_URL = BT_AD_ROOM_URL;
const std::string_view AppConsts::AD_LEVEL_1_URL = BT_AD_LEVEL_1_URL;
const std::string_view AppConsts::AD_LEVEL_2_URL = BT_AD_LEVEL_2_URL;
const std::string_view AppConsts::MORE_URL = BT_GAME_URL;
const std::string_view AppConsts::GAME_URL = BT_GAME_URL;
const std::string_view AppConsts::ADNET_INTERSTITIAL_AD_ID = BT_ADNET_INTERSTITIAL_AD_ID;
const std::string_view AppConsts::GA_TRACKER_ID = BT_GA_TRACKER_ID;

}  // namespace corvath::games::brambletap::consts
