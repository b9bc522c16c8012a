#pragma once
// The "touch" event: dispatched on the object a touch began on and bubbling
// to its ancestors, carrying the touch that changed (one per event).
//   obj->addEventListener("touch", [obj](Event& e) {
//       auto& te = e.as<TouchEvent>();
//       if (auto t = te.getTouch(obj.get(), TouchPhase::Ended)) ...
//   });
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Touch.h"

namespace platform::display {

class DisplayObject;

class TouchEvent : public Event {
public:
    static constexpr const char* kType = "touch";
    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches);

    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
    // The first touch whose target is `target` or one of its descendants, in
    // the phase when one is given; null when there is none.
    std::shared_ptr<Touch> getTouch(const DisplayObject* target,
                                    std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<std::shared_ptr<Touch>> getTouches(const DisplayObject* target,
                                                   std::optional<TouchPhase> phase = std::nullopt) const;

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

}  // namespace platform::display
