#pragma once
// One GPU context, compared by identity: a loss disposes it and a later
// re-creation makes a new object. Its driver description reads
// "SDL <renderer name>" while it lives and "Disposed" once lost.
#include <string>

namespace platform::display {

class GpuContext {
public:
    explicit GpuContext(std::string driverInfo) : driverInfo_(std::move(driverInfo)) {}
    const std::string& driverInfo() const { return driverInfo_; }
    bool isDisposed() const { return driverInfo_ == "Disposed"; }
    void dispose() { driverInfo_ = "Disposed"; }

private:
    std::string driverInfo_;
};

}  // namespace platform::display
