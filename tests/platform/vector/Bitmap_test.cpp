/*
 * Exercises Bitmap's two pixel forms: straight ARGB, in which pixels are set, read and copied out,
 * and the premultiplied form that cairo draws in. Decoded images start straight and are converted
 * in place once their cairo surface is asked for, while pixel() answers in straight form either
 * way. Size limits, clipping, hard edges, copies of SDL surfaces and explicit disposal are checked
 * as well.
 */
#include "platform/vector/Bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vector/Pixels.h"

using platform::display::Matrix;
using platform::display::Rect;
using platform::vector::Bitmap;
namespace pixels = platform::vector::pixels;

TEST(Bitmap, RefusesSizesUnderOneNotFiniteOrAboveTheLimit) {
    struct Case {
        const char* name;
        double w, h;
        bool ok;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both sides of each bound are tried: 16384 passes and 16385 fails, 1 passes and 0.5 fails, so
    // a fraction is not rounded up to a usable size.
    for (const Case& c :
         {Case{"one by one", 1, 1, true}, Case{"limit", 16384, 1, true}, Case{"zero", 0, 5, false},
          Case{"under one", 5, 0.5, false}, Case{"above limit", 16385, 1, false}, Case{"nan", nan, 3, false},
          Case{"infinite", 3, std::numeric_limits<double>::infinity(), false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bitmap::isValidSize(c.w, c.h), c.ok);
        if (!c.ok) {
            try {
                // The constructor has to agree with isValidSize; reaching the next line means that
                // it accepted a size the check refuses.
                Bitmap b({.width = c.w, .height = c.h});
                ADD_FAILURE() << "no throw";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Bitmap size");
            }
        }
    }
}

TEST(Bitmap, ReadsStraightArgbAndTransparentWhiteForAlphaZero) {
    Bitmap b({.width = 4, .height = 2, .fill = 0x00000000});
    // With alpha zero the premultiplied form holds no colour to recover, so pixel() gives white by
    // convention.
    EXPECT_EQ(b.pixel(0, 0), 0x00FFFFFFu);
    b.setPixel(1, 0, 0x80FF0000);
    EXPECT_EQ(b.pixel(1, 0), 0x80FF0000u);
    b.setPixel(2, 0, 0xFF123456);
    EXPECT_EQ(b.pixel(2, 0), 0xFF123456u);
    // Columns run from 0 to 3, so x = 4 is the first one outside.
    EXPECT_THROW(b.pixel(4, 0), std::out_of_range);

    // Without transparency the fill's alpha of 00 is ignored and reads back as FF.
    Bitmap opaque({.width = 2, .height = 2, .transparent = false, .fill = 0x00336699});
    EXPECT_EQ(opaque.pixel(1, 1), 0xFF336699u);
}

TEST(Bitmap, CairoDrawingIsPremultipliedInsideAndStraightOnTheWayOut) {
    Bitmap b({.width = 10, .height = 10});
    {
        // The inner block releases the cairo context before any pixel is read.
        auto cr = b.beginDraw({.matrix = Matrix{2, 0, 0, 2, 1, 1}});
        cairo_set_source_rgba(cr.get(), 0, 0, 1, 0.5);
        cairo_rectangle(cr.get(), 0, 0, 2, 2);  // lands at (1, 1) to (5, 5)
        cairo_fill(cr.get());
    }
    EXPECT_TRUE(b.isPremultiplied());
    EXPECT_EQ(b.pixel(0, 0), 0x00FFFFFFu);
    uint32_t inside = b.pixel(3, 3);
    // Half of 255 is 127.5, so rounding may give 127 or 128.
    EXPECT_NEAR(int(inside >> 24), 128, 1);
    EXPECT_EQ(inside & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(b.pixel(5, 5), 0x00FFFFFFu);

    std::vector<uint32_t> out(100);
    // The stride is in bytes: 10 pixels of 4 bytes make 40. Row 3, column 3 is then element 33.
    b.copyStraightArgb(out.data(), 40);
    EXPECT_EQ(out[0], 0x00FFFFFFu);
    EXPECT_EQ(out[3 * 10 + 3], inside);
}

TEST(Bitmap, ClipKeepsDrawingInsideAndNoSmoothingGivesHardEdges) {
    Bitmap b({.width = 20, .height = 20});
    {
        auto cr = b.beginDraw({.clip = Rect{0, 0, 10, 20}, .smoothing = false});
        cairo_set_source_rgb(cr.get(), 1, 0, 0);
        // The circle spans x from 2.7 to 17.3, so without the clip at 10 its right half would be
        // painted.
        cairo_arc(cr.get(), 10, 10, 7.3, 0, 2 * M_PI);
        cairo_fill(cr.get());
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint32_t a = b.pixel(x, y) >> 24;
            // With smoothing off, a pixel on the curve is painted fully or not at all.
            EXPECT_TRUE(a == 0 || a == 255) << x << "," << y;
            if (x >= 10) {
                EXPECT_EQ(a, 0u) << x << "," << y;
            }
        }
    EXPECT_EQ(b.pixel(5, 10), 0xFFFF0000u);
}

TEST(Bitmap, DecodedImagesStayStraightUntilDrawnInto) {
    // The second pixel keeps a colour under zero alpha. Copying out returns it untouched, while
    // pixel() masks it as white.
    auto img = Bitmap::fromStraightArgb(2, 1, {0x40FF8000, 0x00123456});
    EXPECT_FALSE(img->isPremultiplied());
    std::vector<uint32_t> out(2);
    img->copyStraightArgb(out.data(), 8);
    EXPECT_EQ(out[0], 0x40FF8000u);  // uploaded unchanged
    EXPECT_EQ(out[1], 0x00123456u);
    EXPECT_EQ(img->pixel(1, 0), 0x00FFFFFFu);

    // Drawn scaled into a drawing bitmap, with the source left as it was.
    Bitmap dst({.width = 4, .height = 2});
    // Each source pixel covers two columns, so (1, 1) comes from the first and (3, 0) from the
    // transparent second.
    dst.drawBitmap(*img, {.matrix = Matrix::scaling(2, 2), .smoothing = false});
    EXPECT_FALSE(img->isPremultiplied());
    EXPECT_EQ(dst.pixel(1, 1) >> 24, 0x40u);
    // Red at alpha 0x40 is stored premultiplied in only about 64 steps, so undoing it may miss 255
    // by a little.
    EXPECT_NEAR(int((dst.pixel(1, 1) >> 16) & 0xFF), 255, 2);
    EXPECT_EQ(dst.pixel(3, 0), 0x00FFFFFFu);

    // Asking for the surface converts the image itself; alpha is the same in both forms and must
    // not change.
    img->cairoSurface();
    EXPECT_TRUE(img->isPremultiplied());
    EXPECT_EQ(img->pixel(0, 0) >> 24, 0x40u);
}

TEST(Bitmap, CopiesSdlSurfacesAsStraightPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 40));
    auto bmp = Bitmap::fromSurface(s);
    // Freed before the first read, so the bitmap must hold its own copy of the pixels.
    SDL_FreeSurface(s);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->width(), 3);
    // RGBA 10, 20, 30, 40 is 0A, 14, 1E, 28 in hex, and ARGB order puts the 28 first.
    EXPECT_EQ(bmp->pixel(2, 1), 0x280A141Eu);
    EXPECT_EQ(Bitmap::fromSurface(nullptr), nullptr);
}

TEST(Bitmap, DisposeFreesAtOnceAndLaterUseIsAProgrammingError) {
    // Compared with a starting value, since bitmaps alive elsewhere in the process would count
    // too.
    int before = Bitmap::liveCount();
    auto b = std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = 8, .height = 8});
    b->cairoSurface();
    EXPECT_EQ(Bitmap::liveCount(), before + 1);
    b->dispose();
    // A second dispose must do nothing; counting twice would leave the total below where it began.
    b->dispose();
    EXPECT_EQ(Bitmap::liveCount(), before);
    EXPECT_TRUE(b->isDisposed());
    EXPECT_THROW(b->pixel(0, 0), std::logic_error);
}

TEST(Bitmap, PixelConversionsRoundTripOpaqueAndHalfAlpha) {
    // 255 * 128 / 255 is 128, so full red at half alpha is stored as 0x80, and dividing back
    // restores 0xFF.
    EXPECT_EQ(pixels::premultiply(0x80FF0000), 0x80800000u);
    EXPECT_EQ(pixels::unpremultiply(0x80800000), 0x80FF0000u);
    EXPECT_EQ(pixels::unpremultiply(0x00000000), 0x00FFFFFFu);
    EXPECT_EQ(pixels::premultiply(0xFF123456), 0xFF123456u);
}
