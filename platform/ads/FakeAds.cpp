/*
 * Imitates an ad service on top of RecordingAds: a load reports its arrival after a fixed delay,
 * and a successful show posts the presented and dismissed events, in that order, to the loop.
 */
#include "platform/ads/FakeAds.h"

#include <algorithm>

#include "platform/runtime/Loop.h"

namespace platform::ads {

FakeAds::FakeAds() : RecordingAds({.supported = true, .echo = true}) {}

void FakeAds::loadInterstitial(const std::string& adUnitId, std::optional<bool> flag) {
    RecordingAds::loadInterstitial(adUnitId, flag);
    // Timeouts that have run are dropped here, so the list does not grow with every load.
    std::erase_if(arrivals_, [](const runtime::Timeout& t) { return !t.pending(); });
    arrivals_.emplace_back([this] { fireReceived(true); }, kArrivalDelayMs);
}

bool FakeAds::showPendingInterstitial() {
    if (!RecordingAds::showPendingInterstitial()) return false;
    auto& loop = runtime::Loop::require();
    // A posted task can run after this object is gone; the weak token tells it so before it
    // touches this.
    std::weak_ptr<bool> alive = alive_;
    for (const char* type : {AdEvent::AD_PRESENTED, AdEvent::AD_DISMISSED})
        loop.post([this, alive, type] {
            if (alive.lock()) fire(type);
        });
    return true;
}

}  // namespace platform::ads
