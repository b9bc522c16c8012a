/*
 * Holds the process's single interstitial-ads extension in one shared slot. The accessor fills an
 * empty slot from the environment, and the installer swaps its content, so a replacement works
 * before or after first use.
 */
#include "platform/ads/IInterstitialAds.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/ads/FakeAds.h"

namespace platform::ads {

namespace {
// The desktop has no ad network: it says so and ignores every call.
class UnsupportedAds : public IInterstitialAds {
public:
    bool isSupported() const override { return false; }
    void init(const std::string&) override {}
    void loadInterstitial(const std::string&, std::optional<bool>) override {}
    bool showPendingInterstitial() override { return false; }
};

std::shared_ptr<IInterstitialAds>& installed() {
    static std::shared_ptr<IInterstitialAds> ads;
    return ads;
}
}  // namespace

IInterstitialAds& interstitialAds() {
    auto& ads = installed();
    if (!ads) {
        const char* fake = std::getenv("PLATFORM_FAKE_ADS");
        if (fake && std::strcmp(fake, "1") == 0)
            ads = std::make_shared<FakeAds>();
        else
            ads = std::make_shared<UnsupportedAds>();
    }
    return *ads;
}

std::shared_ptr<IInterstitialAds> installInterstitialAds(std::shared_ptr<IInterstitialAds> ads) {
    // The slot may still be empty here, so the first install can return null. The result carries
    // the slot's ownership of the previous extension to the caller.
    return std::exchange(installed(), std::move(ads));
}

}  // namespace platform::ads
