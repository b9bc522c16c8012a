/*
 * Falls back to the stage itself when Sprite's test finds nothing, except for touches while it is
 * hidden or untouchable.
 */
#include "platform/display/Stage.h"

namespace platform::display {

DisplayObject* Stage::hitTest(const Point& local, bool forTouch) {
    if (DisplayObject* hit = Sprite::hitTest(local, forTouch)) return hit;
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return this;
}

}  // namespace platform::display
