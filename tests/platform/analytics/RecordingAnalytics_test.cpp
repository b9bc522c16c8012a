/*
 * Checks the analytics double, which keeps one call log for itself and another in each tracker.
 * Settings and tracker requests land in the first; what is sent through a tracker lands only in
 * that tracker's own.
 */
#include "platform/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::analytics;
using Calls = std::vector<std::string>;

TEST(RecordingAnalytics, KeepsOneTrackerPerIdAndACallLogForEach) {
    RecordingAnalytics a;
    a.setDispatchInterval(20);
    a.setDebug(false);
    auto t1 = a.getTracker("UA-1");
    auto t2 = a.getTracker("UA-2");
    // Returns the first tracker again, but the request is logged a second time.
    EXPECT_EQ(a.getTracker("UA-1"), t1);
    t1->setAppName("Bramble Tap");
    t1->setCustomDimension(1, "20240305");
    t1->sendScreenView("Application");
    t2->setCustomMetric(1, 1);
    t2->setCustomMetric(2, 0.25);

    EXPECT_EQ(a.dispatchInterval(), 20);
    EXPECT_EQ(t1->appName(), "Bramble Tap");
    EXPECT_EQ(a.calls(), (Calls{"setDispatchInterval(20)", "setDebug(false)", "getTracker(UA-1)",
                                "getTracker(UA-2)", "getTracker(UA-1)"}));
    EXPECT_EQ(a.tracker("UA-1")->calls(), (Calls{"setAppName(Bramble Tap)", "setCustomDimension(1, 20240305)",
                                                 "sendScreenView(Application)"}));
    EXPECT_EQ(a.tracker("UA-2")->calls(), (Calls{"setCustomMetric(1, 1)", "setCustomMetric(2, 0.25)"}));
    // tracker() only looks up: an unknown id gives null, where getTracker() would supply a
    // tracker.
    EXPECT_EQ(a.tracker("UA-3"), nullptr);
}
