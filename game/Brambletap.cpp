#include "game/Brambletap.h"

#include <string>

#include "game/consts/AppConsts.h"
#include "platform/ads/IInterstitialAds.h"

namespace corvath::games::brambletap {

void Brambletap::loadAdnetInterstitial() {
    auto& ads = platform::ads::interstitialAds();
    if (ads.isSupported()) ads.loadInterstitial(std::string(consts::AppConsts::ADNET_INTERSTITIAL_AD_ID));
}

}  // namespace corvath::games::brambletap
