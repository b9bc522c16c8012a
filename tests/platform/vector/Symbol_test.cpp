/*
 * Renders small SVG descriptors into bitmaps with drawSymbol and checks single pixels, mostly
 * through their alpha. The descriptors pair a size with SVG text: plain shapes for placement,
 * clipping and smoothing, and layered ones for blend modes and masks. Drawings that cannot be
 * rendered must be logged and leave the bitmap as it was. Symbol is also built directly, to check
 * its validity and the view size it takes from its descriptor.
 */
#include "platform/vector/Symbol.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/LogCapture.h"

using platform::display::Matrix;
using platform::display::Rect;
using platform::vector::Bitmap;
using platform::vector::drawSymbol;
using platform::vector::Symbol;
using platform::vector::SymbolInfo;

namespace {

// The arguments are turned into text and joined with the literals around them, so SVG_HEAD(80, 80)
// yields width="80" and viewBox="0 0 80 80". They must be plain numbers: an expression would land
// in the SVG unevaluated.
#define SVG_HEAD(w, h)                                                                                      \
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" #w "\" height=\"" #h "\" viewBox=\"0 0 " #w " " #h \
    "\">"

constinit const SymbolInfo square{
    "textures.test::Square", "Square", 80, 80,
    SVG_HEAD(80, 80) "<rect width=\"80\" height=\"80\" fill=\"#FF0000\"/></svg>"};
// The round edge cuts through pixels, which the square's edges do not at scale 1; the smoothing
// test needs such partly covered pixels.
constinit const SymbolInfo disc{
    "textures.test::Disc", "Disc", 40, 40,
    SVG_HEAD(40, 40) "<circle cx=\"20\" cy=\"20\" r=\"17\" fill=\"#00FF00\"/></svg>"};
// The text stops in the middle of a tag, so the parser must fail.
constinit const SymbolInfo broken{"textures.test::Broken", "Broken", 4, 2, "<svg><rect"};
constinit const SymbolInfo undrawn{"textures.test::Undrawn", "Undrawn", 4, 2, ""};

// Grey 128 under grey 128: colour dodge gives 128 / (1 - 128/255), clamped to
// 255, in the style-property form; librsvg ignores the presentation attribute.
constinit const SymbolInfo dodge{
    "textures.test::Dodge", "Dodge", 2, 1,
    SVG_HEAD(2, 1) "<g style=\"isolation:isolate\"><rect width=\"2\" height=\"1\" fill=\"#808080\"/>"
                   "<g style=\"mix-blend-mode:color-dodge\"><rect width=\"1\" height=\"1\" fill=\"#808080\"/></g>"
                   "<g mix-blend-mode=\"color-dodge\"><rect x=\"1\" width=\"1\" height=\"1\" fill=\"#808080\"/></g>"
                   "</g></svg>"};

// A luminance mask over a red rectangle: white, mid-grey, black, then unpainted.
constinit const SymbolInfo masked{
    "textures.test::Masked", "Masked", 4, 1,
    SVG_HEAD(4, 1) "<defs><mask id=\"m\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"4\" height=\"1\">"
                   "<rect width=\"1\" height=\"1\" fill=\"#FFFFFF\"/><rect x=\"1\" width=\"1\" height=\"1\" "
                   "fill=\"#808080\"/><rect x=\"2\" width=\"1\" height=\"1\" fill=\"#000000\"/></mask></defs>"
                   "<rect width=\"4\" height=\"1\" fill=\"#FF0000\" mask=\"url(#m)\"/></svg>"};

// Alpha is the top byte of the 0xAARRGGBB value that pixel() returns.
int alphaAt(const Bitmap& bitmap, int x, int y) {
    return static_cast<int>(bitmap.pixel(x, y) >> 24);
}

}  // namespace

TEST(Symbol, ScaleAndTranslationPlaceTheViewBoxInTheBitmap) {
    Bitmap bitmap({.width = 70, .height = 70});
    // 80 x 80 at 0.78125 is 62.5 pixels: 62 full columns and one half-covered.
    ASSERT_TRUE(drawSymbol(bitmap, square, {.matrix = Matrix{0.78125, 0, 0, 0.78125, 2, 3}}));
    // The drawing spans x from 2 to 64.5 and y from 3 to 65.5, so column 1 lies just outside on
    // the left.
    EXPECT_EQ(alphaAt(bitmap, 1, 10), 0);
    EXPECT_EQ(bitmap.pixel(2, 3), 0xFFFF0000u);
    // The last pixel covered in full both ways: column 64 and row 65 get only half.
    EXPECT_EQ(bitmap.pixel(63, 64), 0xFFFF0000u);
    // Half coverage gives about 127.5; the tolerance leaves room for the rasteriser's rounding.
    EXPECT_NEAR(alphaAt(bitmap, 64, 10), 128, 2);
    EXPECT_EQ(alphaAt(bitmap, 65, 10), 0);
    EXPECT_EQ(alphaAt(bitmap, 10, 66), 0);
}

TEST(Symbol, TheClipLimitsTheDrawingToItsRectangle) {
    Bitmap bitmap({.width = 80, .height = 80});
    // The clip covers columns 10 to 14 and rows 20 to 24. The square would fill the whole bitmap,
    // so each transparent pixel checked below is the clip's doing.
    ASSERT_TRUE(drawSymbol(bitmap, square, {.clip = Rect{10, 20, 5, 5}}));
    EXPECT_EQ(alphaAt(bitmap, 10, 20), 255);
    EXPECT_EQ(alphaAt(bitmap, 14, 24), 255);
    EXPECT_EQ(alphaAt(bitmap, 15, 24), 0);
    EXPECT_EQ(alphaAt(bitmap, 9, 20), 0);
}

TEST(Symbol, WithoutSmoothingEdgesAreHardAndWithItTheyAreNot) {
    struct Case {
        const char* name;
        bool smoothing;
        bool expectPartial;
    };
    for (const Case& c : {Case{"smooth", true, true}, Case{"hard", false, false}}) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap({.width = 40, .height = 40});
        ASSERT_TRUE(drawSymbol(bitmap, disc, {.smoothing = c.smoothing}));
        int partial = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                int a = alphaAt(bitmap, x, y);
                // Adds 1 for a pixel that is neither empty nor solid, which only antialiasing can
                // produce here, as the disc is opaque.
                partial += a != 0 && a != 255;
            }
        }
        EXPECT_EQ(partial > 0, c.expectPartial) << partial;
    }
}

TEST(Symbol, TwoDrawingsOfOneSymbolAreIdentical) {
    Bitmap first({.width = 40, .height = 40});
    Bitmap second({.width = 40, .height = 40});
    drawSymbol(first, disc);
    drawSymbol(second, disc);
    for (int y = 0; y < 40; ++y) {
        // ASSERT ends the test at the first difference, where EXPECT could report up to 1600 of
        // them.
        for (int x = 0; x < 40; ++x) ASSERT_EQ(first.pixel(x, y), second.pixel(x, y));
    }
}

TEST(Symbol, ColourDodgeWorksInItsStyleFormWithinTheSymbol) {
    Bitmap bitmap({.width = 2, .height = 1});
    ASSERT_TRUE(drawSymbol(bitmap, dodge));
    // 128 / (1 - 128/255) is about 257, clamped to 255 in each channel.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFFFFFFu);  // dodged to white
    // Plain painting of opaque grey over the same grey leaves 0x80, which shows that the blend was
    // not applied.
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFF808080u);  // attribute form: plain paint
}

TEST(Symbol, ALuminanceMaskShowsByTheMasksBrightnessAndNothingWhereItIsUnpainted) {
    Bitmap bitmap({.width = 4, .height = 1});
    ASSERT_TRUE(drawSymbol(bitmap, masked));
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF0000u);
    // Grey 0x80 has a brightness of 128/255, which becomes the alpha of the opaque red beneath it.
    EXPECT_NEAR(alphaAt(bitmap, 1, 0), 128, 1);
    // The mask scales alpha only, so the straight colour stays full red.
    EXPECT_EQ(bitmap.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);
    // Black and unpainted areas of the mask both hide the rectangle, one through zero brightness
    // and the other through zero alpha.
    EXPECT_EQ(alphaAt(bitmap, 2, 0), 0);
    EXPECT_EQ(alphaAt(bitmap, 3, 0), 0);
}

TEST(Symbol, AMissingOrUnparsableDrawingIsLoggedAndDrawsNothing) {
    struct Case {
        const char* name;
        const SymbolInfo& info;
        const char* logged;
    };
    const Case cases[] = {
        {"unparsable", broken, "[platform] cannot draw symbol textures.test::Broken"},
        {"empty", undrawn, "[platform] cannot draw symbol textures.test::Undrawn: no drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture log;
        // Building a Symbol logs the failure once and drawSymbol logs it again, which makes the 2
        // lines counted below.
        EXPECT_FALSE(Symbol(c.info).valid());
        Bitmap bitmap({.width = 4, .height = 2});
        EXPECT_FALSE(drawSymbol(bitmap, c.info));
        EXPECT_EQ(log.count(c.logged), 2u) << log.text();
        // The new bitmap starts transparent, so zero alpha shows that nothing was painted.
        EXPECT_EQ(alphaAt(bitmap, 0, 0), 0);
    }
}

TEST(Symbol, AnInstanceCarriesItsDescriptorsViewSize) {
    Symbol symbol(square);
    ASSERT_TRUE(symbol.valid());
    // Compared by address: the symbol refers to the descriptor it was given and holds no copy, so
    // a descriptor must outlive its symbols.
    EXPECT_EQ(&symbol.info(), &square);
    EXPECT_EQ(symbol.viewWidth(), 80);
    EXPECT_EQ(symbol.viewHeight(), 80);
}
