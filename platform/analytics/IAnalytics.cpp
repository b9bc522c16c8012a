/*
 * Keeps the process's analytics extension in one slot, filled from the environment at first use or
 * replaced by the installer. The desktop default still hands out real tracker objects, so callers
 * may use a tracker without testing for support first.
 */
#include "platform/analytics/IAnalytics.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <map>

#include "platform/analytics/RecordingAnalytics.h"

namespace platform::analytics {

namespace {
// Remembers only its id. The setters drop their values, so the application name reads back empty
// even after it was set.
class UnsupportedTracker : public ITracker {
public:
    explicit UnsupportedTracker(std::string id) : id_(std::move(id)) {}
    const std::string& trackingId() const override { return id_; }
    std::string appName() const override { return {}; }
    void setAppName(const std::string&) override {}
    void setCustomDimension(int, const std::string&) override {}
    void setCustomMetric(int, double) override {}
    void sendScreenView(const std::string&) override {}

private:
    std::string id_;
};

// The desktop has no analytics service: it says so and ignores every call.
class UnsupportedAnalytics : public IAnalytics {
public:
    bool isSupported() const override { return false; }
    int dispatchInterval() const override { return 0; }
    void setDispatchInterval(int) override {}
    bool debug() const override { return false; }
    void setDebug(bool) override {}
    std::shared_ptr<ITracker> getTracker(const std::string& trackingId) override {
        auto& t = trackers_[trackingId];
        // The lookup above inserts a null entry for a new id, which is filled here. The map keeps
        // the tracker, so a later request for the same id gets the same object.
        if (!t) t = std::make_shared<UnsupportedTracker>(trackingId);
        return t;
    }

private:
    std::map<std::string, std::shared_ptr<ITracker>> trackers_;
};

std::shared_ptr<IAnalytics>& installed() {
    static std::shared_ptr<IAnalytics> analytics;
    return analytics;
}
}  // namespace

IAnalytics& instance() {
    // A reference into the slot, so the assignments below install the choice for later calls too.
    auto& a = installed();
    if (!a) {
        const char* fake = std::getenv("PLATFORM_FAKE_ANALYTICS");
        if (fake && std::strcmp(fake, "1") == 0)
            a = std::make_shared<RecordingAnalytics>(
                RecordingAnalyticsOptions{.supported = true, .echo = true});
        else
            a = std::make_shared<UnsupportedAnalytics>();
    }
    return *a;
}

std::shared_ptr<IAnalytics> installAnalytics(std::shared_ptr<IAnalytics> analytics) {
    return std::exchange(installed(), std::move(analytics));
}

}  // namespace platform::analytics
