#pragma once
// A classic sprite's drawing surface: filled rectangles, drawn beneath its
// children in the order they were made. beginFill starts a fill (0xRRGGBB and
// an alpha in [0, 1]), drawRect adds a rectangle of that fill, endFill ends
// it; a rectangle drawn with no fill begun, or with a non-finite number, adds
// nothing. Negative sizes are read as the rectangle reaching left or up.
//   sprite->graphics().clear();
//   sprite->graphics().beginFill(0xFFFFFF);
//   sprite->graphics().drawRect(0, 0, w, h);
//   sprite->graphics().endFill();
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace platform::vector::classic {

class Graphics {
public:
    struct Fill {
        display::Rect rect;
        std::uint32_t rgb;
        double alpha;
    };

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void drawRect(double x, double y, double width, double height);
    void endFill();

    const std::vector<Fill>& fills() const { return fills_; }
    // The rectangles united (empty when there are none).
    display::Rect bounds() const;
    bool hitTest(const display::Point& local) const;

private:
    struct Pending {
        std::uint32_t rgb;
        double alpha;
    };
    std::optional<Pending> fill_;
    std::vector<Fill> fills_;
};

}  // namespace platform::vector::classic
