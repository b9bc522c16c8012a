/*
 * Works out the rotation, bounding box and inverse of an affine matrix.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::display {

Matrix Matrix::rotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// Maps all four corners, since after a rotation any of them can be the extreme one. A 2 x 1
// rectangle at the origin turned by 90 degrees gives about x -1, y 0, width 1, height 2.
Rect Matrix::transformBounds(const Rect& r) const {
    Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                  transform(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::inverted() const {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) {
        double n = std::numeric_limits<double>::quiet_NaN();
        return {n, n, n, n, n, n};
    }
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is negated and passed through the inverted linear part: scale 2 with tx 10
    // gives scale 0.5 with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace platform::display
