/*
 * Checks the conventions that drawing and hit testing depend on: the order of matrix products, the
 * direction of rotation, inversion, bounding boxes and the half-open edges of rectangles.
 */
#include "platform/display/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::display::Matrix;
using platform::display::Point;
using platform::display::Rect;

TEST(Matrix, ProductAppliesTheRightOperandFirst) {
    // The point is scaled to (2, 3) and then moved to (12, 23); the other order would give (22,
    // 63).
    Matrix m = Matrix::translation(10, 20) * Matrix::scaling(2, 3);
    Point p = m.transform(1, 1);
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 23);
    Point q = Matrix::rotation(std::numbers::pi / 2).transform(1, 0);
    EXPECT_NEAR(q.x, 0, 1e-12);
    EXPECT_NEAR(q.y, 1, 1e-12);
}

TEST(Matrix, InverseUndoesAndSingularGivesNaN) {
    Matrix m = Matrix::translation(5, -3) * Matrix::rotation(0.7) * Matrix::scaling(2, 0.5);
    Point p = m.inverted().transform(m.transform(3, 4));
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
    // A zero scale has determinant 0 and no inverse, so the result shows up as NaN and not as a
    // plausible point.
    Point n = Matrix::scaling(0, 1).inverted().transform(1, 1);
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y));
}

TEST(Matrix, BoundsOfARotatedRectangleAreItsAxisAlignedBox) {
    // The corners turn to (0, 0), (7.07, 7.07), (0, 14.14) and (-7.07, 7.07), which gives x =
    // -sqrt(50) and width sqrt(200).
    Rect b = Matrix::rotation(std::numbers::pi / 4).transformBounds({0, 0, 10, 10});
    EXPECT_NEAR(b.x, -std::sqrt(50.0), 1e-9);
    EXPECT_NEAR(b.width, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
}

TEST(Rect, ContainsTakesLeftAndTopInAndRightAndBottomOut) {
    Rect r{10, 10, 5, 5};
    EXPECT_TRUE(r.contains(10, 10));
    EXPECT_TRUE(r.contains(14.99, 14.99));
    EXPECT_FALSE(r.contains(15, 12));
    EXPECT_FALSE(r.contains(12, 15));
    EXPECT_TRUE(r.intersection({20, 20, 5, 5}).isEmpty());
    // The overlap runs from 12 to 15 across and from 10 to 12 down.
    EXPECT_EQ(r.intersection({12, 8, 10, 4}), (Rect{12, 10, 3, 2}));
}
