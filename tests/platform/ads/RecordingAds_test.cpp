/*
 * Checks the advert double that writes down each call and lets a test play the network's part.
 * Calls made on it go into calls(), while the fire methods send events straight to the listeners
 * with no loop to advance. The two lists at the end are therefore separate: what the caller asked
 * for and what the listeners heard.
 */
#include "platform/ads/RecordingAds.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

using namespace platform::ads;
using platform::events::Event;

TEST(RecordingAds, RecordsTheCallsInOrderAndFiresTheNetworksAnswersAtOnce) {
    support::LogCapture log;
    RecordingAds ads;
    std::vector<std::string> seen;
    // Flattens an event to its type, an interstitial mark and a reason, leaving out the parts that
    // don't apply, as in "adFailed:no fill".
    auto onEvent = [&](Event& e) {
        auto& ad = e.as<AdEvent>();
        seen.push_back(e.type() + (ad.isInterstitial ? ":interstitial" : "") +
                       (ad.reason.empty() ? "" : ":" + ad.reason));
    };
    std::vector<platform::events::ListenerId> ids;
    for (const char* type : {AdEvent::AD_RECEIVED, AdEvent::AD_FAILED, AdEvent::AD_PRESENTED})
        ids.push_back(ads.addEventListener(type, onEvent));

    ads.init("unit-1");
    ads.loadInterstitial("unit-1", false);
    // Refused, yet still recorded as the third call.
    EXPECT_FALSE(ads.showPendingInterstitial()) << "nothing has arrived yet";
    ads.fireFailed("no fill");
    ads.fireReceived(false);
    EXPECT_FALSE(ads.hasPending()) << "only an interstitial waits to be shown";
    // Without the second argument the record shows only the unit, unlike the earlier load with
    // false.
    ads.loadInterstitial("unit-1");
    ads.fireReceived(true);
    EXPECT_TRUE(ads.showPendingInterstitial());
    ads.fire(AdEvent::AD_PRESENTED);

    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"init(unit-1)", "loadInterstitial(unit-1, false)",
                                                     "showPendingInterstitial()", "loadInterstitial(unit-1)",
                                                     "showPendingInterstitial()"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"adFailed:no fill", "adReceived", "adReceived:interstitial",
                                              "adPresented"}));
    EXPECT_TRUE(log.lines().empty()) << "without echo nothing is traced";
}
