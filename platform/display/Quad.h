#pragma once
// A solid rectangle of width x height in one colour (0xRRGGBB). Its size
// changes through its scale (or the width and height setters), and it is hit
// at any alpha, so an alpha-0 quad makes an invisible touch area.
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform::display {

struct QuadOptions {
    double width = 1;
    double height = 1;
    uint32_t color = 0xFFFFFF;
    bool premultipliedAlpha = true;  // recorded; a solid colour looks the same either way
};

class Quad : public DisplayObject {
public:
    explicit Quad(const QuadOptions& options = {});

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool premultipliedAlpha() const { return premultipliedAlpha_; }

    void render(Painter& painter, double parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    double width_, height_;
    uint32_t color_;
    bool premultipliedAlpha_;
};

}  // namespace platform::display
