/*
 * Forwards the frame rate to the loop, which holds the only copy, and stores a new size before
 * dispatching "resize", so listeners read the new values; an unchanged size dispatches nothing.
 */
#include "platform/vector/classic/Stage.h"

#include "platform/events/Event.h"
#include "platform/runtime/Loop.h"

namespace platform::vector::classic {

Stage::Stage(runtime::Loop& loop, const StageOptions& options)
    : loop_(loop), width_(options.width), height_(options.height) {}

double Stage::frameRate() const {
    return loop_.frameRate();
}

void Stage::setFrameRate(double fps) {
    loop_.setFrameRate(fps);
}

void Stage::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    dispatchEvent(events::Event("resize"));
}

}  // namespace platform::vector::classic
