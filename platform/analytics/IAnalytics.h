#pragma once
// The analytics extension: an availability test, the shared instance's
// dispatch interval and debug switch, and one tracker per tracking id, which
// carries the application name and sends custom dimensions, custom metrics and
// screen views.
//
// instance() is the process's extension. Unless a test or a back end installed
// one, it is chosen at first use: PLATFORM_FAKE_ANALYTICS=1 gives a supported
// RecordingAnalytics that logs every call as "[analytics] ..." lines, anything
// else the desktop default, which reports unsupported and ignores every call
// (its trackers too). Nothing here uses the network.
//   auto& a = platform::analytics::instance();
//   if (a.isSupported()) a.getTracker(id)->sendScreenView("Application");
#include <memory>
#include <string>

namespace platform::analytics {

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual const std::string& trackingId() const = 0;
    virtual std::string appName() const = 0;
    virtual void setAppName(const std::string& name) = 0;
    virtual void setCustomDimension(int index, const std::string& value) = 0;
    virtual void setCustomMetric(int index, double value) = 0;
    virtual void sendScreenView(const std::string& screenName) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual bool isSupported() const = 0;
    virtual int dispatchInterval() const = 0;  // seconds
    virtual void setDispatchInterval(int seconds) = 0;
    virtual bool debug() const = 0;
    virtual void setDebug(bool debug) = 0;
    // The same tracker object for the same id, never null.
    virtual std::shared_ptr<ITracker> getTracker(const std::string& trackingId) = 0;
};

IAnalytics& instance();
// Replaces the process's extension and returns the previous one; null goes
// back to the choice made from the environment at the next use.
std::shared_ptr<IAnalytics> installAnalytics(std::shared_ptr<IAnalytics> analytics);

}  // namespace platform::analytics
