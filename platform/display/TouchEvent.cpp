/*
 * Filters the touches an event carries by the object they began on and, optionally, by phase. The
 * target test walks up the parent chain, so a listener on a container also finds touches that
 * began on its descendants.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/Sprite.h"

namespace platform::display {

namespace {
// The object itself counts as within. A null target matches nothing.
bool within(const DisplayObject* object, const DisplayObject* target) {
    for (; object; object = object->parent())
        if (object == target) return true;
    return false;
}
}  // namespace

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
    : Event(kType, {.bubbles = true}), touches_(std::move(touches)) {}

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject* target,
                                                           std::optional<TouchPhase> phase) const {
    std::vector<std::shared_ptr<Touch>> out;
    for (const auto& t : touches_) {
        if (phase && t->phase() != *phase) continue;
        // Holding the locked pointer keeps the object alive during the walk; touches whose object
        // is gone are left out.
        auto obj = t->target();
        if (obj && within(obj.get(), target)) out.push_back(t);
    }
    return out;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* target,
                                            std::optional<TouchPhase> phase) const {
    auto all = getTouches(target, phase);
    return all.empty() ? nullptr : all.front();
}

}  // namespace platform::display
