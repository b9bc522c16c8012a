#pragma once
// A 2D affine transformation:
//   x' = a·x + c·y + tx
//   y' = b·x + d·y + ty
// `A * B` applies B first, then A, so a child's global matrix is
// parentGlobal * childLocal. invert() of a singular matrix gives all-NaN, so
// points mapped through it read NaN instead of garbage.
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace platform::display {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point transform(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(double x, double y) const { return transform(Point{x, y}); }
    // The axis-aligned box of the transformed rectangle.
    Rect transformBounds(const Rect& r) const;
    Matrix inverted() const;
    double determinant() const { return a * d - b * c; }
    // True when it maps axis-aligned rectangles to axis-aligned rectangles
    // without mirroring them into another orientation (no rotation or skew).
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace platform::display
