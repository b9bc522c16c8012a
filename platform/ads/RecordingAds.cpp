/*
 * Turns extension calls into text lines and the fire methods into AdEvents, with no ad network
 * behind them. A single pending flag links a received interstitial to the later show call that
 * takes it.
 */
#include "platform/ads/RecordingAds.h"

#include <utility>

#include "platform/runtime/Trace.h"

namespace platform::ads {

RecordingAds::RecordingAds(const RecordingAdsOptions& options)
    : supported_(options.supported), echo_(options.echo) {}

void RecordingAds::record(std::string call) {
    if (echo_) runtime::trace("[ads] " + call);
    calls_.push_back(std::move(call));
}

void RecordingAds::init(const std::string& adUnitId) {
    record("init(" + adUnitId + ")");
}

void RecordingAds::loadInterstitial(const std::string& adUnitId, std::optional<bool> flag) {
    record("loadInterstitial(" + adUnitId + (flag ? (*flag ? ", true" : ", false") : "") + ")");
}

bool RecordingAds::showPendingInterstitial() {
    record("showPendingInterstitial()");
    // Reads and clears in one step, so a second call without a new arrival returns false.
    return std::exchange(pending_, false);
}

void RecordingAds::fireReceived(bool isInterstitial) {
    // Set before dispatching, so a listener can already show the interstitial from inside its
    // handler.
    if (isInterstitial) pending_ = true;
    AdEvent e(AdEvent::AD_RECEIVED, isInterstitial);
    dispatchEvent(e);
}

void RecordingAds::fireFailed(const std::string& reason) {
    AdEvent e(AdEvent::AD_FAILED, false, reason);
    dispatchEvent(e);
}

void RecordingAds::fire(const std::string& type) {
    AdEvent e(type);
    dispatchEvent(e);
}

}  // namespace platform::ads
