/*
 * Image sizes are checked in display pixels, and its two fill modes by the texture it ends up
 * showing. In clip mode a size and an alignment decide a region, and the image shows a cut of its
 * base texture with that region. A new size makes a new cut and lets the old one go. Scale mode
 * shows the base itself at whatever size is set.
 */
#include "framework/gaming/components/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/ComponentFixtures.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/consts/ImageFillMode.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::components {
namespace {

using consts::ImageFillMode;
using core::GameGlobals;
using namespace layouts;
using platform::display::Rect;

// Passed as a dimension it means "leave this one as it is".
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class ImageTest : public ::testing::Test {
protected:
    test::GamingRuntime rt{{.withGpu = true}};
};

TEST_F(ImageTest, ItsNaturalSizeAndItsPivotsCountInDisplayPixelsAtTheContentScale) {
    GameGlobals::gp_internal::setContentScaleFactor(2);
    Image image(test::solid(100, 50));
    EXPECT_EQ(image.width(), 200);
    EXPECT_EQ(image.height(), 100);
    image.setActualPivots(100, 50);
    // Read through the base class, the same pivot is in texture points, so 100 display pixels at
    // scale 2 are 50.
    const platform::display::DisplayObject& shown = image;
    EXPECT_EQ(shown.pivotX(), 50);
    EXPECT_EQ(shown.pivotY(), 25);
    EXPECT_EQ(image.pivotX(), 100);
    EXPECT_EQ(image.pivotY(), 50);
    image.setActualPivots(NaN, 10);
    EXPECT_EQ(image.pivotX(), 100);
    EXPECT_EQ(image.pivotY(), 10);
}

TEST_F(ImageTest, ClipModeShowsTheAlignedPartOfTheTextureAtOneTexelPerPixel) {
    struct Case {
        const char* hAlign;
        const char* vAlign;
        Rect region;
    };
    // The image is 60 x 40 and the texture 100 x 100, so 40 and 60 are left over: centering takes
    // half of each (20, 30), right and bottom take all of it (40, 60), left and top none.
    const Case cases[] = {
        {"center", "center", {20, 30, 60, 40}},
        {"right", "bottom", {40, 60, 60, 40}},
        {"left", "top", {0, 0, 60, 40}},
        {"middle", "somewhere", {0, 0, 60, 40}},  // an unknown keyword counts as the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hAlign) + " " + c.vAlign);
        auto base = test::solid(100, 100);
        Image image(base);
        image.setActualSize(60, 40);
        image.setFillMode(ImageFillMode::CLIP, c.hAlign, c.vAlign);
        ASSERT_NE(image.texture(), base);
        // The cut is a view onto the base texture, not a copy of its pixels.
        EXPECT_EQ(image.texture()->parent(), base);
        EXPECT_EQ(image.texture()->region(), c.region);
        EXPECT_EQ(image.width(), 60);
        EXPECT_EQ(image.height(), 40);
    }
}

TEST_F(ImageTest, EverySizeInClipModeReplacesTheCutAndScaleModeShowsTheWholeTextureAgain) {
    auto base = test::solid(100, 100);
    Sprite parent;
    auto image = std::make_shared<Image>(base);
    parent.addElement(image, {$width(60), $height(40)});
    image->setFillMode(ImageFillMode::CLIP, "center", "center");
    // Weak, so that the test itself doesn't keep the first cut alive.
    std::weak_ptr<platform::display::Texture> firstCut = image->texture();

    image->setLayoutValue($width, 80);  // a layout pass sizes it again
    // The alignment is remembered: 80 of 100 leaves 20, half of it on the left, and the vertical
    // part is as before.
    EXPECT_EQ(image->texture()->region(), (Rect{10, 30, 80, 40}));
    EXPECT_TRUE(firstCut.expired());  // the previous cut is gone, not piling up

    const auto cut = image->texture();
    image->setActualSize(NaN, NaN);  // no dimension: the cut stays
    EXPECT_EQ(image->texture(), cut);

    image->setFillMode(ImageFillMode::SCALE);
    EXPECT_EQ(image->texture(), base);
    // Changing the mode keeps the size that was set, rather than going back to the natural 100.
    EXPECT_EQ(image->width(), 80);
    image->setActualSize(30, 30);  // scale mode cuts nothing
    EXPECT_EQ(image->texture(), base);
    EXPECT_EQ(image->fillMode(), "scale");
}

TEST_F(ImageTest, AnImageLargerThanItsTextureAsksForARegionBeyondTheEdge) {
    auto base = test::solid(100, 100);
    Image image(base);
    image.setActualSize(140, 100);
    image.setFillMode(ImageFillMode::CLIP, "center", "top");
    // Centering gives (100 - 140) / 2 = -20, and the region is neither clamped to the texture nor
    // shrunk.
    EXPECT_EQ(image.texture()->region(), (Rect{-20, 0, 140, 100}));
}

}  // namespace
}  // namespace corvath::gaming::components
