/*
 * Checks that a display object folds its rotation into the range above -180 up to 180 and clamps
 * alpha to 0..1, and that points convert both ways through the parent's transform.
 */
#include "platform/vector/classic/DisplayObject.h"

#include <gtest/gtest.h>

#include "platform/vector/classic/Sprite.h"

using namespace platform::vector::classic;
using platform::display::Point;

TEST(DisplayObject, RotationIsNormalisedAndAlphaClamped) {
    struct Case {
        double in, out;
    };
    DisplayObject o;
    // Whole turns are taken off: 190 - 360 = -170 and -725 + 720 = -5. Both -180 and 540 come out
    // as 180.
    for (auto c :
         {Case{0, 0}, Case{180, 180}, Case{-180, 180}, Case{190, -170}, Case{540, 180}, Case{-725, -5}}) {
        SCOPED_TRACE(c.in);
        o.setRotation(c.in);
        EXPECT_DOUBLE_EQ(o.rotation(), c.out);
        o.setRotation(o.rotation());
        EXPECT_DOUBLE_EQ(o.rotation(), c.out) << "idempotent";
    }
    o.setAlpha(1.5);
    EXPECT_EQ(o.alpha(), 1);
    o.setAlpha(-1);
    EXPECT_EQ(o.alpha(), 0);
}

TEST(DisplayObject, ConvertsPointsThroughTheParentChain) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    parent->setX(100);
    parent->setScaleX(2);
    parent->setScaleY(3);
    child->setY(10);
    child->setRotation(90);
    // (5, 0) turns to (0, 5), the child's y makes it (0, 15), and the parent gives (0 * 2 + 100,
    // 15 * 3).
    const Point global = child->localToGlobal({5, 0});  // rotated onto +y, then scaled
    EXPECT_NEAR(global.x, 100, 1e-9);
    EXPECT_NEAR(global.y, 45, 1e-9);
    const Point back = child->globalToLocal(global);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}
