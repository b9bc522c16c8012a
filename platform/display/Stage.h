#pragma once
// The root of the GPU display list: a container of the viewport's size in
// stage pixels with a clear colour (0xRRGGBB, default black). Objects below it
// report it as their stage().
#include "platform/display/Sprite.h"

namespace platform::display {

class Stage : public Sprite {
public:
    Stage(int width, int height) : stageWidth_(width), stageHeight_(height) {}

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int width, int height) {
        stageWidth_ = width;
        stageHeight_ = height;
    }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // The stage is hit wherever it is, so touches on empty space reach it.
    DisplayObject* hitTest(const Point& local, bool forTouch) override;

private:
    int stageWidth_;
    int stageHeight_;
    uint32_t color_ = 0x000000;
};

}  // namespace platform::display
