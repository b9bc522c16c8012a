#include "game/Brambletap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/consts/AppConsts.h"
#include "platform/ads/RecordingAds.h"

namespace corvath::games::brambletap {
namespace {

using platform::ads::RecordingAds;

TEST(Brambletap, AnInterstitialIsAskedForWithTheAdUnitOnlyWhereAdvertsAreSupported) {
    const std::string unit(consts::AppConsts::ADNET_INTERSTITIAL_AD_ID);
    for (bool supported : {true, false}) {
        SCOPED_TRACE(supported ? "supported" : "unsupported");
        auto ads = std::make_shared<RecordingAds>(platform::ads::RecordingAdsOptions{.supported = supported});
        platform::ads::installInterstitialAds(ads);
        Brambletap::loadAdnetInterstitial();
        EXPECT_EQ(ads->calls(), supported ? std::vector<std::string>{"loadInterstitial(" + unit + ")"}
                                          : std::vector<std::string>{});
        platform::ads::installInterstitialAds(nullptr);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap
