#pragma once
// A point in some display object's coordinate space (stage pixels for the
// stage, local units below it). A plain value type.
namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
};

}  // namespace platform::display
