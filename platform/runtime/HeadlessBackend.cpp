/*
 * Provides a windowless stage and swaps in recording advertising and analytics services for its
 * lifetime. The destructor puts back those it replaced, so overlapping instances must be destroyed
 * in reverse order of creation.
 */
#include "platform/runtime/HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>

namespace platform::runtime {

HeadlessBackend::HeadlessBackend(const HeadlessOptions& o)
    : size_{o.width, o.height},
      max_{o.maxWidth > 0 ? o.maxWidth : o.width, o.maxHeight > 0 ? o.maxHeight : o.height} {
    // Thrown before the installs, because no destructor would run to undo them.
    if (o.width < 1 || o.height < 1 || size_.width > max_.width || size_.height > max_.height)
        throw std::invalid_argument("Headless stage size");
    ads_ = std::make_shared<ads::RecordingAds>(ads::RecordingAdsOptions{.supported = false});
    analytics_ = std::make_shared<analytics::RecordingAnalytics>(
        analytics::RecordingAnalyticsOptions{.supported = false});
    previousAds_ = ads::installInterstitialAds(ads_);
    previousAnalytics_ = analytics::installAnalytics(analytics_);
}

HeadlessBackend::~HeadlessBackend() {
    ads::installInterstitialAds(std::move(previousAds_));
    analytics::installAnalytics(std::move(previousAnalytics_));
}

PixelSize HeadlessBackend::resizeStage(PixelSize requested) {
    // With a 576 x 768 maximum, a request for 0 x 5000 gives 1 x 768.
    size_ = {std::clamp(requested.width, 1, max_.width), std::clamp(requested.height, 1, max_.height)};
    return size_;
}

}  // namespace platform::runtime
