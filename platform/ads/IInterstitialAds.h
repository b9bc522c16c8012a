#pragma once
// The interstitial-advertising extension: an availability test, initialisation
// with an ad-unit identifier, a load request, and showing the interstitial that
// has arrived. Results come back as AdEvents on this dispatcher (listeners in
// the order added): "adReceived" (isInterstitial), "adFailed" (reason),
// "adPresented", "adDismissed" and "adLeftApplication".
//
// interstitialAds() is the process's extension. Unless a test or a back end
// installed one, it is chosen at first use: PLATFORM_FAKE_ADS=1 gives FakeAds
// (supported, logging every call), anything else the desktop default, which
// reports unsupported and ignores every call. Nothing here uses the network.
//   auto& ads = platform::ads::interstitialAds();
//   if (ads.isSupported()) { ads.init(unitId); ads.loadInterstitial(unitId); }
#include <memory>
#include <optional>
#include <string>

#include "platform/display/EventDispatcher.h"

namespace platform::ads {

class AdEvent : public events::Event {
public:
    static constexpr const char* AD_RECEIVED = "adReceived";
    static constexpr const char* AD_FAILED = "adFailed";
    static constexpr const char* AD_PRESENTED = "adPresented";
    static constexpr const char* AD_DISMISSED = "adDismissed";
    static constexpr const char* AD_LEFT_APPLICATION = "adLeftApplication";

    explicit AdEvent(std::string type, bool isInterstitial = false, std::string reason = {})
        : Event(std::move(type)), isInterstitial(isInterstitial), reason(std::move(reason)) {}

    bool isInterstitial;  // "adReceived" only
    std::string reason;   // "adFailed" only; text from the ad network, not ours
};

class IInterstitialAds : public display::EventDispatcher {
public:
    virtual bool isSupported() const = 0;
    virtual void init(const std::string& adUnitId) = 0;
    // The flag is handed to the network as given (none when omitted).
    virtual void loadInterstitial(const std::string& adUnitId, std::optional<bool> flag = std::nullopt) = 0;
    // Shows the interstitial that has arrived; false when none is waiting.
    virtual bool showPendingInterstitial() = 0;
};

IInterstitialAds& interstitialAds();
// Replaces the process's extension and returns the previous one; null goes
// back to the choice made from the environment at the next use.
std::shared_ptr<IInterstitialAds> installInterstitialAds(std::shared_ptr<IInterstitialAds> ads);

}  // namespace platform::ads
