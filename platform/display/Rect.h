#pragma once
// An axis-aligned rectangle (x, y, width, height). contains() takes the left
// and top edges in and the right and bottom edges out, which is what hit tests
// need; intersection() of disjoint rectangles is empty (width or height 0).
#include <algorithm>

#include "platform/display/Point.h"

namespace platform::display {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // True when it covers no area (also for NaN sizes).
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    Rect intersection(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (!(r > l && b > t)) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both (empty rectangles count as points).
    Rect united(const Rect& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

}  // namespace platform::display
