/*
 * Writes each analytics call down as text, in one list for the instance and a separate one per
 * tracker, so order is known within a list but not between them. Setters store the value first and
 * then record the call. The echo choice is handed to trackers when they are created.
 */
#include "platform/analytics/RecordingAnalytics.h"

#include <cstdio>

#include "platform/runtime/Trace.h"

namespace platform::analytics {

namespace {
std::string number(double v) {
    // The shortest form that reads back as the same value.
    char buf[32];
    double back = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::sscanf(buf, "%lf", &back) == 1 && back == v) break;
    }
    return buf;
}
}  // namespace

RecordingTracker::RecordingTracker(std::string trackingId, bool echo)
    : trackingId_(std::move(trackingId)), echo_(echo) {}

void RecordingTracker::record(std::string call) {
    if (echo_) runtime::trace("[analytics] " + trackingId_ + " " + call);
    calls_.push_back(std::move(call));
}

void RecordingTracker::setAppName(const std::string& name) {
    appName_ = name;
    record("setAppName(" + name + ")");
}

void RecordingTracker::setCustomDimension(int index, const std::string& value) {
    record("setCustomDimension(" + std::to_string(index) + ", " + value + ")");
}

void RecordingTracker::setCustomMetric(int index, double value) {
    record("setCustomMetric(" + std::to_string(index) + ", " + number(value) + ")");
}

void RecordingTracker::sendScreenView(const std::string& screenName) {
    record("sendScreenView(" + screenName + ")");
}

RecordingAnalytics::RecordingAnalytics(const RecordingAnalyticsOptions& options)
    : supported_(options.supported), echo_(options.echo) {}

void RecordingAnalytics::record(std::string call) {
    if (echo_) runtime::trace("[analytics] " + call);
    calls_.push_back(std::move(call));
}

void RecordingAnalytics::setDispatchInterval(int seconds) {
    dispatchInterval_ = seconds;
    record("setDispatchInterval(" + std::to_string(seconds) + ")");
}

void RecordingAnalytics::setDebug(bool debug) {
    debug_ = debug;
    record(debug ? "setDebug(true)" : "setDebug(false)");
}

std::shared_ptr<ITracker> RecordingAnalytics::getTracker(const std::string& trackingId) {
    // Recorded on each request, also when the tracker already exists.
    record("getTracker(" + trackingId + ")");
    auto& t = trackers_[trackingId];
    if (!t) t = std::make_shared<RecordingTracker>(trackingId, echo_);
    return t;
}

std::shared_ptr<RecordingTracker> RecordingAnalytics::tracker(const std::string& trackingId) const {
    // Uses find, not the index operator, so asking for an unknown id neither creates an entry nor
    // records a call.
    auto it = trackers_.find(trackingId);
    return it == trackers_.end() ? nullptr : it->second;
}

}  // namespace platform::analytics
