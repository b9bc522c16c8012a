/*
 * Checks the two defaults behind the process-wide analytics accessor: a silent, unsupported one,
 * and a logging fake when PLATFORM_FAKE_ANALYTICS is set. As the choice is global, both tests set
 * the variable, then install null, then fetch the instance.
 */
#include "platform/analytics/IAnalytics.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/analytics/RecordingAnalytics.h"
#include "support/LogCapture.h"

using namespace platform::analytics;

namespace {
// Runs however the test body ends, including the early return of a failed ASSERT.
struct AnalyticsReset {
    ~AnalyticsReset() {
        installAnalytics(nullptr);
        unsetenv("PLATFORM_FAKE_ANALYTICS");
    }
};
}  // namespace

TEST(IAnalytics, TheDesktopDefaultIsUnsupportedAndItsTrackersDoNothing) {
    AnalyticsReset reset;
    support::LogCapture log;
    unsetenv("PLATFORM_FAKE_ANALYTICS");
    installAnalytics(nullptr);
    auto& a = instance();
    EXPECT_FALSE(a.isSupported());
    a.setDispatchInterval(20);
    auto tracker = a.getTracker("UA-1");
    // An ASSERT, since the tracker is dereferenced below.
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(a.getTracker("UA-1"), tracker);
    tracker->setAppName("Bramble Tap");
    tracker->sendScreenView("Application");
    // The name set above is dropped, not stored.
    EXPECT_EQ(tracker->appName(), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST(IAnalytics, TheEnvironmentSwitchGivesALoggingFake) {
    AnalyticsReset reset;
    support::LogCapture log;
    setenv("PLATFORM_FAKE_ANALYTICS", "1", 1);
    installAnalytics(nullptr);
    auto& a = instance();
    EXPECT_TRUE(a.isSupported());
    a.getTracker("UA-1")->setCustomMetric(1, 1);
    EXPECT_TRUE(log.contains("[analytics] getTracker(UA-1)"));
    EXPECT_TRUE(log.contains("[analytics] UA-1 setCustomMetric(1, 1)"));
}
