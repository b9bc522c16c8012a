/*
 * Checks which object the process-wide advert accessor hands out. An installed double comes first;
 * installing null returns to the default, which PLATFORM_FAKE_ADS turns from an unsupported
 * service into the fake. The choice is global, so each test sets the variable and installs null
 * before it looks.
 */
#include "platform/ads/IInterstitialAds.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ads/FakeAds.h"
#include "platform/ads/RecordingAds.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/runtime/HeadlessBackend.h"

using namespace platform::ads;

namespace {
// Restores the environment's choice after each test.
struct AdsReset {
    // The reset is declared first in each test and so destroyed last, after a headless back end or
    // a local double has gone.
    ~AdsReset() {
        installInterstitialAds(nullptr);
        unsetenv("PLATFORM_FAKE_ADS");
    }
};
}  // namespace

TEST(IInterstitialAds, TheDesktopDefaultIsUnsupportedAndIgnoresEveryCall) {
    AdsReset reset;
    unsetenv("PLATFORM_FAKE_ADS");
    installInterstitialAds(nullptr);
    auto& ads = interstitialAds();
    EXPECT_FALSE(ads.isSupported());
    int events = 0;
    // Even the unsupported service takes a listener and returns an id that can be removed, so
    // callers can register without asking isSupported() first.
    auto id = ads.addEventListener(AdEvent::AD_RECEIVED, [&](platform::events::Event&) { ++events; });
    ads.init("unit");
    ads.loadInterstitial("unit", false);
    EXPECT_FALSE(ads.showPendingInterstitial());
    EXPECT_EQ(events, 0);
    ads.removeEventListener(id);
}

TEST(IInterstitialAds, TheEnvironmentSwitchGivesTheFakeAndAnInstalledDoubleWins) {
    AdsReset reset;
    setenv("PLATFORM_FAKE_ADS", "1", 1);
    installInterstitialAds(nullptr);
    EXPECT_NE(dynamic_cast<FakeAds*>(&interstitialAds()), nullptr);
    // The variable is still set here, and the fake would report itself supported; the false below
    // can only come from the double.
    auto recording = std::make_shared<RecordingAds>(RecordingAdsOptions{.supported = false});
    installInterstitialAds(recording);
    EXPECT_EQ(&interstitialAds(), recording.get());
    EXPECT_FALSE(interstitialAds().isSupported());
}

TEST(IInterstitialAds, AHeadlessBackEndRecordsUnsupportedAdvertsAndAnalyticsWhileItLives) {
    AdsReset reset;
    unsetenv("PLATFORM_FAKE_ADS");
    installInterstitialAds(nullptr);
    // Kept to compare addresses: once the back end is destroyed, the accessor must return this
    // very object again.
    auto& before = interstitialAds();
    {
        platform::runtime::HeadlessBackend backend;
        EXPECT_EQ(&interstitialAds(), &backend.ads());
        EXPECT_EQ(&platform::analytics::instance(), &backend.analytics());
        EXPECT_FALSE(interstitialAds().isSupported());
        EXPECT_FALSE(platform::analytics::instance().isSupported());
        interstitialAds().init("unit");
        EXPECT_EQ(backend.ads().calls(), (std::vector<std::string>{"init(unit)"}));
    }
    EXPECT_EQ(&interstitialAds(), &before);
}
