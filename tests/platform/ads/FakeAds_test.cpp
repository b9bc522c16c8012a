/*
 * Checks the timing of the fake advert service against a virtual clock, so half a second passes
 * without waiting. A load is answered by a timer and a show by posted work, and both run only when
 * the loop is advanced. The log capture shows which calls were traced.
 */
#include "platform/ads/FakeAds.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/VirtualLoop.h"
#include "support/LogCapture.h"

using namespace platform::ads;
using platform::events::Event;
using platform::runtime::VirtualLoop;

TEST(FakeAds, AnswersALoadAfterHalfASecondAndShowsByPostingPresentedThenDismissed) {
    support::LogCapture log;
    VirtualLoop loop;
    FakeAds ads;
    std::vector<std::pair<std::string, double>> seen;
    std::vector<platform::events::ListenerId> ids;
    for (const char* type : {AdEvent::AD_RECEIVED, AdEvent::AD_PRESENTED, AdEvent::AD_DISMISSED})
        ids.push_back(ads.addEventListener(type, [&](Event& e) {
            seen.push_back({e.type(), loop.nowMs()});
        }));

    EXPECT_TRUE(ads.isSupported());
    ads.init("unit");
    ads.loadInterstitial("unit", false);
    // 499 ms and then 1 ms pin the answer to exactly 500, neither earlier nor later.
    loop.advance(499);
    EXPECT_TRUE(seen.empty());
    loop.advance(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<std::string, double>{"adReceived", 500}));

    EXPECT_TRUE(ads.showPendingInterstitial());
    EXPECT_EQ(seen.size(), 1u) << "the show is answered later, never inside the call";
    // Runs the posted events without moving the clock, which is why all three entries carry 500.
    loop.advance(0);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, double>>{
                        {"adReceived", 500}, {"adPresented", 500}, {"adDismissed", 500}}));
    EXPECT_FALSE(ads.showPendingInterstitial()) << "a shown interstitial is gone";

    EXPECT_TRUE(log.contains("[ads] init(unit)"));
    EXPECT_TRUE(log.contains("[ads] loadInterstitial(unit, false)"));
    // The refused second show is traced as well.
    EXPECT_EQ(log.count("[ads] showPendingInterstitial()"), 2u);
}

// The fake goes while its show events and a second load are still outstanding, and the loop
// outlives it. There is no expectation after the scope: a callback that reached the dead object
// would show up as a crash or a sanitizer report.
TEST(FakeAds, ADestroyedFakeAnswersNothing) {
    VirtualLoop loop;
    {
        auto ads = std::make_unique<FakeAds>();
        ads->loadInterstitial("unit");
        loop.advance(500);
        EXPECT_TRUE(ads->showPendingInterstitial());
        ads->loadInterstitial("unit");
    }
    loop.advance(1000);  // the posted show events and the second arrival find it gone
}
