/*
 * Draws a small sprite tree into a bitmap and reads pixels back, to check which transforms, alphas
 * and visibility flags count. The root's blue fill is painted first and the child views over it,
 * all under the matrix given in the options.
 */
#include "platform/vector/classic/DrawIntoBitmap.h"

#include <gtest/gtest.h>

#include "platform/vector/classic/Sprite.h"
#include "platform/vector/classic/SymbolView.h"

using namespace platform::vector::classic;
using platform::display::Matrix;
using platform::vector::Bitmap;
using platform::vector::SymbolInfo;

namespace {
constinit const SymbolInfo redSquare{
    "textures.test::RedSquare", "RedSquare", 10, 10,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#FF0000\"/></svg>"};
}  // namespace

TEST(DrawIntoBitmap, DrawsGraphicsAndSymbolViewsWithTheirMatricesAndAlphas) {
    auto root = std::make_shared<Sprite>();
    root->setX(500);  // the object's own transform is not applied
    root->graphics().beginFill(0x0000FF);
    root->graphics().drawRect(0, 0, 40, 20);
    auto view = std::make_shared<SymbolView>(redSquare);
    // The 10-wide square, doubled, covers x 20 to 40; the options' scale makes that pixels 40 to
    // 80, rows 0 to 20.
    view->setX(20);
    view->setScaleX(2);
    view->setAlpha(0.5);
    root->addChild(view);
    auto hidden = std::make_shared<SymbolView>(redSquare);
    hidden->setVisible(false);
    root->addChild(hidden);

    Bitmap bitmap({.width = 100, .height = 50});
    ASSERT_TRUE(drawIntoBitmap(bitmap, *root, {.matrix = Matrix::scaling(2, 2)}));
    EXPECT_EQ(bitmap.pixel(10, 30), 0xFF0000FFu) << "the blue fill, scaled by the options";
    EXPECT_EQ(bitmap.pixel(2, 2), 0xFF0000FFu) << "the hidden view draws nothing";
    uint32_t half = bitmap.pixel(50, 5);  // red at 0.5 over blue
    EXPECT_NEAR(int((half >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(int(half & 0xFF), 127, 2);
    // The fill ends at 40 * 2 = 80 by 20 * 2 = 40, so this pixel keeps alpha 0.
    EXPECT_EQ(bitmap.pixel(90, 45) >> 24, 0u) << "outside everything";
}
