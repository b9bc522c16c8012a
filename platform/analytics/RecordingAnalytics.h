#pragma once
// A test double of the analytics extension (and, with echo, the fake of
// PLATFORM_FAKE_ANALYTICS=1). The instance records its own calls
// ("setDispatchInterval(20)", "setDebug(false)", "getTracker(UA-1)") and each
// tracker its own ("setAppName(Bramble Tap)", "setCustomDimension(1, 20240305)",
// "setCustomMetric(1, 1)", "sendScreenView(Application)"), in order. With echo
// every call is also traced as "[analytics] <call>", tracker calls prefixed by
// the tracking id.
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"

namespace platform::analytics {

struct RecordingAnalyticsOptions {
    bool supported = true;
    bool echo = false;
};

class RecordingTracker : public ITracker {
public:
    RecordingTracker(std::string trackingId, bool echo);

    const std::string& trackingId() const override { return trackingId_; }
    std::string appName() const override { return appName_; }
    void setAppName(const std::string& name) override;
    void setCustomDimension(int index, const std::string& value) override;
    void setCustomMetric(int index, double value) override;
    void sendScreenView(const std::string& screenName) override;

    const std::vector<std::string>& calls() const { return calls_; }

private:
    void record(std::string call);
    std::string trackingId_;
    bool echo_;
    std::string appName_;
    std::vector<std::string> calls_;
};

class RecordingAnalytics : public IAnalytics {
public:
    explicit RecordingAnalytics(const RecordingAnalyticsOptions& options = {});

    bool isSupported() const override { return supported_; }
    int dispatchInterval() const override { return dispatchInterval_; }
    void setDispatchInterval(int seconds) override;
    bool debug() const override { return debug_; }
    void setDebug(bool debug) override;
    std::shared_ptr<ITracker> getTracker(const std::string& trackingId) override;

    const std::vector<std::string>& calls() const { return calls_; }
    // The tracker of an id, or null when getTracker was never called for it.
    std::shared_ptr<RecordingTracker> tracker(const std::string& trackingId) const;

private:
    void record(std::string call);
    bool supported_;
    bool echo_;
    int dispatchInterval_ = 0;
    bool debug_ = false;
    std::vector<std::string> calls_;
    std::map<std::string, std::shared_ptr<RecordingTracker>> trackers_;
};

}  // namespace platform::analytics
