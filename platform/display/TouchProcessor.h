#pragma once
// Turns pointer input into touch events on a GPU stage, once per frame.
// Input is queued as it arrives; consecutive moves of one touch are coalesced
// into one. At process(): "began" hit-tests the stage for touch (the target
// is the hit object, or the stage itself); "moved" and "ended" go to the
// object the touch began on wherever the finger is. Once that object has left
// the stage, the touch's later phases are dropped, even when it is back on the
// stage by then (a pooled object reused for something new never receives an
// old touch's end).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Touch.h"

namespace platform::display {

class Stage;

struct TouchInput {
    int id = 0;  // 0 the mouse, 1, 2, ... fingers
    TouchPhase phase = TouchPhase::Began;
    double x = 0;  // GPU stage pixels
    double y = 0;
};

class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void enqueue(const TouchInput& input);
    // Drops what is queued and forgets the touches in progress.
    void clear();
    // Delivers the queued input; input queued meanwhile waits for the next call.
    void process(double timestampSec);
    // Whether the touch is in progress on this stage (it began here).
    bool isActive(int id) const { return touches_.count(id) > 0; }
    bool hasQueued() const { return !queue_.empty(); }

private:
    Stage& stage_;
    std::vector<TouchInput> queue_;
    struct Tracked {
        std::shared_ptr<Touch> touch;
        std::uint64_t targetStay;  // the target's stageStay() when the touch began
    };
    std::map<int, Tracked> touches_;
};

}  // namespace platform::display
