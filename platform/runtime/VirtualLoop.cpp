#include "platform/runtime/VirtualLoop.h"

#include <cmath>
#include <stdexcept>

#include "platform/runtime/LiveInstances.h"

namespace platform::runtime {

namespace {
// Work that keeps itself due at one instant (a task posting itself) would never
// let time move; the virtual loop reports it instead of hanging the test.
constexpr int kMaxIterationsAtOneInstant = 1'000'000;
std::int64_t spanMicros(double ms) {
    if (!(ms >= 0) || !std::isfinite(ms)) throw std::invalid_argument("Advance span");
    return std::llround(ms * 1000.0);
}
LiveInstances<VirtualLoop>& virtualLoops() {
    static LiveInstances<VirtualLoop> live;
    return live;
}
}  // namespace

VirtualLoop::VirtualLoop() : Loop(virtualClock_, true) {
    virtualLoops().add(this);
    Clock::install(&virtualClock_);
}

VirtualLoop::~VirtualLoop() {
    // The newest virtual loop still alive keeps the time; none left, real time.
    virtualLoops().remove(this);
    VirtualLoop* newest = virtualLoops().newest();
    Clock::install(newest ? &newest->virtualClock_ : nullptr);
}

void VirtualLoop::advance(double ms) {
    advanceUntil(now() + spanMicros(ms), false);
}

void VirtualLoop::advanceUntil(std::int64_t endMicros, bool stopAfterAFrame) {
    const auto frames = frameCount();
    int sameInstant = 0;
    while (!exiting()) {
        iterate();
        if (exiting()) break;
        if (stopAfterAFrame && frameCount() != frames) return;  // time stays at the frame
        // The bound follows the frame when only the next frame is wanted (a
        // handler may have moved it by changing the frame rate).
        if (stopAfterAFrame) endMicros = nextFrameMicros();
        const auto next = nextDeadlineMicros();
        if (next > endMicros) break;
        if (next <= now()) {
            if (++sameInstant > kMaxIterationsAtOneInstant)
                throw std::logic_error("Virtual loop: work keeps itself due without time passing");
        } else {
            sameInstant = 0;
        }
        sleepUntil(next);
    }
    virtualClock_.setNowMicros(endMicros);
}

void VirtualLoop::advanceToNextFrame() {
    advanceUntil(nextFrameMicros(), true);
}

void VirtualLoop::runFrames(int count) {
    for (int i = 0; i < count && !exiting(); ++i) advanceToNextFrame();
}

void VirtualLoop::consumeMs(double ms) {
    virtualClock_.setNowMicros(now() + spanMicros(ms));
}

void VirtualLoop::sleepUntil(std::int64_t deadlineMicros) {
    virtualClock_.setNowMicros(deadlineMicros);
}

}  // namespace platform::runtime
