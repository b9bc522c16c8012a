/*
 * Queues pointer input and, once per process() call, turns it into touch events. The map of
 * touches in progress links the phases: a begin stores the touch and its target's stay number, and
 * later phases look them up by id.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

void TouchProcessor::enqueue(const TouchInput& input) {
    if (input.phase == TouchPhase::Moved)
        for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
            // Other touches' entries are passed over, so moves of two fingers that arrive
            // interleaved still merge per finger.
            if (it->id != input.id) continue;
            if (it->phase == TouchPhase::Moved) {
                it->x = input.x;
                it->y = input.y;
                return;
            }
            // A queued begin or end of this touch stops the search, so a move never merges across
            // it and the phases keep their order.
            break;
        }
    queue_.push_back(input);
}

void TouchProcessor::clear() {
    queue_.clear();
    touches_.clear();
}

void TouchProcessor::process(double timestampSec) {
    std::vector<TouchInput> batch;
    // The swap leaves queue_ empty, so listeners can enqueue input without disturbing this loop.
    batch.swap(queue_);
    for (const TouchInput& in : batch) {
        Point global{in.x, in.y};
        std::shared_ptr<Touch> touch;
        std::uint64_t stay = 0;
        if (in.phase == TouchPhase::Began) {
            DisplayObject* hit = stage_.hitTest(global, true);
            DisplayObject& target = hit ? *hit : stage_;
            touch = std::make_shared<Touch>(in.id, TouchPhase::Began, global, target.weak_from_this(),
                                            timestampSec);
            stay = target.stageStay();
            touches_[in.id] = {touch, stay};
        } else {
            auto it = touches_.find(in.id);
            if (it == touches_.end()) continue;
            touch = it->second.touch;
            stay = it->second.targetStay;
            // The touch is forgotten before dispatch, so isActive() is already false when
            // listeners see the end; the local pointer keeps it alive.
            if (in.phase == TouchPhase::Ended) touches_.erase(it);
            touch->update(in.phase, global, timestampSec);
        }
        auto target = touch->target();
        // An equal stay number shows that the target has not left the stage and come back since
        // the touch began.
        if (!target || target->stage() != &stage_ || target->stageStay() != stay) {
            touches_.erase(in.id);
            continue;
        }
        // Listeners get their own copy, so a touch they keep does not change
        // under them with the next phase.
        TouchEvent event({touch->clone()});
        target->dispatchEvent(event);
    }
}

}  // namespace platform::display
