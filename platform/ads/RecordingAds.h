#pragma once
// A test double of the advertising extension: it records every call in order
// as text ("init(unit-1)", "loadInterstitial(unit-1, false)",
// "showPendingInterstitial()") and lets a test fire the network's answers.
// fireReceived and fireFailed dispatch at once, inside the call. A received
// interstitial waits until showPendingInterstitial takes it.
//   auto ads = std::make_shared<RecordingAds>();
//   installInterstitialAds(ads);
//   ... ads->fireReceived(true); EXPECT_EQ(ads->calls().back(), "showPendingInterstitial()");
#include <string>
#include <vector>

#include "platform/ads/IInterstitialAds.h"

namespace platform::ads {

struct RecordingAdsOptions {
    bool supported = true;
    bool echo = false;  // also trace each call as "[ads] <call>"
};

class RecordingAds : public IInterstitialAds {
public:
    explicit RecordingAds(const RecordingAdsOptions& options = {});

    bool isSupported() const override { return supported_; }
    void init(const std::string& adUnitId) override;
    void loadInterstitial(const std::string& adUnitId, std::optional<bool> flag = std::nullopt) override;
    bool showPendingInterstitial() override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    bool hasPending() const { return pending_; }

    void fireReceived(bool isInterstitial);
    void fireFailed(const std::string& reason);
    // "adPresented", "adDismissed" or "adLeftApplication".
    void fire(const std::string& type);

protected:
    void record(std::string call);

private:
    bool supported_;
    bool echo_;
    bool pending_ = false;
    std::vector<std::string> calls_;
};

}  // namespace platform::ads
