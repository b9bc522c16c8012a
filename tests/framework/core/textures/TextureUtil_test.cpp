/*
 * Checks how a vector symbol or a bitmap becomes a pixel bitmap sized by the texture scale.
 * TextureTestWorld sets that scale from the stage size it is given, so each test has to build its
 * world before it asks for a bitmap, and the scale is gone again when the world ends. The symbols
 * are plain colour bands, which lets single pixels show where a part of the drawing landed. Sizes,
 * placement in a given canvas, cropping to the stage shape and refused requests are covered in
 * turn.
 */
#include "framework/core/textures/TextureUtil.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "framework/core/layouts/LayoutContext.h"
#include "support/LogCapture.h"

namespace emberlith::core::textures {
namespace {

using platform::vector::Bitmap;
using texture_test::TestSymbol;
using texture_test::TextureTestWorld;

// Design sizes of real artwork symbols, drawn here by local stand-ins.
const TestSymbol kCloud1("test.game::Cloud1", 443.003, 104.542, {"#ff0000", "#0000ff"});
const TestSymbol kLaser("test.effects::LaserEffectBlueLeft", 46, 46.001, {"#ff0000"});
const TestSymbol kTnt("test.effects::TNTCircle", 402, 402, {"#ff0000"});
const TestSymbol kButton("test.buttons::Button", 80, 80, {"#ff0000", "#0000ff"});
const TestSymbol kOdd("test::Odd", 514.5, 227.525, {"#ff0000"});

// With autoScale the size is multiplied by the scale and then raised to a whole pixel, so no part
// of the artwork is cut off. For example 402 * 0.78125 = 314.0625 gives 315, and 46.001 at scale 1
// gives 47.
TEST(TextureUtil, ASymbolIsDrawnIntoTheRaisedPixelSizeAtTheTextureScale) {
    struct Case {
        const char* name;
        // The expected sizes fit a scale that is the larger of width / 768 and height / 1024: a
        // 480 x 800 stage gives max(0.625, 0.78125) = 0.78125.
        int stageWidth, stageHeight;  // sets the texture scale
        const TestSymbol& symbol;
        bool autoScale;
        int width, height;
    };
    const Case cases[] = {
        {"Cloud1 at 1", 768, 1024, kCloud1, true, 444, 105},
        {"Cloud1 at 0.5", 384, 512, kCloud1, true, 222, 53},
        {"LaserEffectBlueLeft at 1", 768, 1024, kLaser, true, 46, 47},
        {"TNTCircle at 0.78125", 480, 800, kTnt, true, 315, 315},
        {"80 x 80 at 0.78125", 480, 800, kButton, true, 63, 63},
        {"514.5 x 227.525 at 1", 768, 1024, kOdd, true, 515, 228},
        {"without autoScale: the fractions cut off", 384, 512, kOdd, false, 514, 227},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureTestWorld world({.width = c.stageWidth, .height = c.stageHeight});
        auto bitmap = TextureUtil::createBitmapData(c.symbol, c.symbol.viewWidth, c.symbol.viewHeight,
                                                    {.autoScale = c.autoScale});
        // Stops the test here on a null result, because the next lines dereference it.
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), c.width);
        EXPECT_EQ(bitmap->height(), c.height);
    }
}

TEST(TextureUtil, TheDrawingIsScaledAndPlacedAtThePositionInAGivenCanvas) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    auto own = TextureUtil::createBitmapData(kButton, 80, 80);
    ASSERT_EQ(own->width(), 40);
    EXPECT_EQ(own->pixel(10, 20), 0xFFFF0000u);  // the left band, scaled to 20 pixels
    EXPECT_EQ(own->pixel(30, 20), 0xFF0000FFu);

    auto canvas = std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = 100, .height = 50});
    // The 80 x 80 button is 40 x 40 at scale 0.5, so it covers columns 50 to 89 and rows 5 to 44
    // of the canvas. Column 49 and row 2 lie just outside and must stay empty.
    auto drawn = TextureUtil::createBitmapData(kButton, 80, 80, {.canvas = canvas, .position = {{50, 5}}});
    EXPECT_EQ(drawn, canvas);
    EXPECT_EQ(canvas->width(), 100);  // a canvas keeps its size
    EXPECT_EQ(canvas->pixel(49, 20), 0x00FFFFFFu);
    EXPECT_EQ(canvas->pixel(55, 20), 0xFFFF0000u);
    EXPECT_EQ(canvas->pixel(85, 20), 0xFF0000FFu);
    EXPECT_EQ(canvas->pixel(85, 2), 0x00FFFFFFu);
}

TEST(TextureUtil, ABitmapWithoutScalingIsReturnedItself) {
    TextureTestWorld world({.width = 384, .height = 512});
    auto image = Bitmap::fromStraightArgb(2, 2, {0x80FF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000});
    // With autoScale off there is nothing to redraw, so the caller gets the same object and shares
    // its pixels with the source. The scaled call below makes a new bitmap, 2 * 0.5 = 1 pixel
    // wide.
    EXPECT_EQ(TextureUtil::createBitmapData(image, 2, 2, {.autoScale = false}), image);
    auto redrawn = TextureUtil::createBitmapData(image, 2, 2);
    EXPECT_NE(redrawn, image);
    EXPECT_EQ(redrawn->width(), 1);
}

TEST(TextureUtil, KeepingTheStageAspectRatioCropsTheAlignedMiddleIntoTheTopLeft) {
    // A 9:16 stage at texture scale 1; the symbol has 8 bands of 96 columns.
    TextureTestWorld world({.width = 576, .height = 1024});
    const TestSymbol stripes(
        "test::Stripes", 768, 1024,
        {"#000010", "#000020", "#000030", "#000040", "#000050", "#000060", "#000070", "#000080"});
    // Centring puts the 576 visible columns in the middle of the 768 drawn ones, so the crop
    // starts at (768 - 576) / 2 = 96. Column 0 then shows the second band, and column 575 shows
    // 575 + 96 = 671, the last column of the seventh band.
    layouts::LayoutContext centred("center", "center");
    auto bitmap = TextureUtil::createBitmapData(stripes, 768, 1024, {.layoutContext = &centred});
    ASSERT_EQ(bitmap->width(), 768);
    EXPECT_EQ(bitmap->height(), 1024);
    EXPECT_EQ(bitmap->pixel(0, 500), 0xFF000020u);    // drawing column 96
    EXPECT_EQ(bitmap->pixel(575, 500), 0xFF000070u);  // drawing column 671
    EXPECT_EQ(bitmap->pixel(576, 500), 0x00FFFFFFu);  // beyond the crop
    EXPECT_EQ(bitmap->pixel(767, 1023), 0x00FFFFFFu);
}

TEST(TextureUtil, ASizeNoBitmapCanHaveOrAnUnsetScaleMakesNothingAndLogs) {
    const TestSymbol empty("test::Empty", 0.4, 10, {"#ff0000"});
    {
        TextureTestWorld world;
        support::LogCapture log;
        // Without autoScale the fraction is cut off, so a width of 0.4 becomes 0 pixels. The
        // result is null and the log names the symbol.
        EXPECT_FALSE(TextureUtil::createBitmapData(empty, 0.4, 10, {.autoScale = false}));
        EXPECT_TRUE(log.contains("[Emberlith] ERROR: \"Texture of 0 x 10 pixels refused: test::Empty\""))
            << log.text();
    }
    // The world of the block above has ended and taken its scale with it, so this call fails for
    // the missing scale and not for its size.
    support::LogCapture log;
    EXPECT_FALSE(TextureUtil::createBitmapData(kButton, 80, 80));  // no root has started
    EXPECT_TRUE(log.contains("Texture scale is not set")) << log.text();
}

}  // namespace
}  // namespace emberlith::core::textures
