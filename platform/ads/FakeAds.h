#pragma once
// The advertising extension of PLATFORM_FAKE_ADS=1, for running the game with
// adverts "supported" on a desktop: it logs every call as an "[ads] ..." line
// for outside checks, answers a load with "adReceived"(true) 500 ms later, and
// shows a waiting interstitial by posting "adPresented", then "adDismissed".
// Nothing is drawn and nothing goes to the network. Its timeouts and posted
// tasks do nothing once it is gone.
#include <memory>

#include "platform/ads/RecordingAds.h"
#include "platform/runtime/Timeout.h"

namespace platform::ads {

class FakeAds : public RecordingAds {
public:
    static constexpr double kArrivalDelayMs = 500;

    FakeAds();
    void loadInterstitial(const std::string& adUnitId, std::optional<bool> flag = std::nullopt) override;
    bool showPendingInterstitial() override;

private:
    std::vector<runtime::Timeout> arrivals_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::ads
