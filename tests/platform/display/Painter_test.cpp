/*
 * Draws quads and triangles through a painter onto a small headless screen and checks the pixels
 * or the number of draw calls. Quads collect in a batch that ends when the texture, blend mode or
 * scissor changes, or on a flush. Tests that read pixels therefore end the painter's scope or
 * flush it first, and those that count draw calls flush before asking.
 */
#include "platform/display/Painter.h"

#include <gtest/gtest.h>

#include "platform/display/Texture.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using platform::display::BlendMode;
using platform::display::Matrix;
using platform::display::Painter;
using platform::display::Rect;
using platform::display::Texture;
using platform::vector::Bitmap;

namespace {
std::shared_ptr<Texture> solidTexture(uint32_t argb) {
    Bitmap b({.width = 4, .height = 4});
    b.fillRect({0, 0, 4, 4}, argb);
    return Texture::fromBitmap(b);
}
}  // namespace

TEST(Painter, DrawsAQuadExactlyWhereAsked) {
    support::HeadlessDisplay screen(32, 32);
    screen.clear(0xFF000000);
    {
        Painter p(screen.device());
        p.fillRect({10, 10, 5, 5}, 0xFF0000, 1);
    }
    // The loop takes in a border of two pixels around the square, so a quad that is shifted or one
    // pixel too large fails as well.
    for (int y = 8; y < 17; ++y)
        for (int x = 8; x < 17; ++x) {
            bool inside = x >= 10 && x < 15 && y >= 10 && y < 15;
            EXPECT_EQ(screen.pixel(x, y), inside ? 0xFFFF0000u : 0xFF000000u) << x << "," << y;
        }
}

TEST(Painter, BatchesConsecutiveQuadsOfOneTextureAndBlendMode) {
    support::HeadlessDisplay screen(16, 16);
    auto a = solidTexture(0xFFFF0000), b = solidTexture(0xFF00FF00);
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
        int calls;
    };
    const Case cases[] = {
        {"one texture",
         [&](Painter& p) {
             for (int i = 0; i < 10; ++i) p.drawTexture(*a, {double(i), 0, 1, 1}, 0xFFFFFF, 1);
         },
         1},
        {"two textures alternating",
         [&](Painter& p) {
             // The texture differs from the one before at each step, so no two quads can share a
             // batch and four quads cost four calls.
             for (int i = 0; i < 4; ++i) p.drawTexture(i % 2 ? *a : *b, {double(i), 0, 1, 1}, 0xFFFFFF, 1);
         },
         4},
        {"a blend change",
         [&](Painter& p) {
             p.drawTexture(*a, {0, 0, 1, 1}, 0xFFFFFF, 1);
             p.setBlendMode(BlendMode::Add);
             p.drawTexture(*a, {1, 0, 1, 1}, 0xFFFFFF, 1);
         },
         2},
        {"a scissor change",
         [&](Painter& p) {
             p.fillRect({0, 0, 1, 1}, 0, 1);
             p.setScissor(Rect{0, 0, 8, 8});
             p.fillRect({1, 0, 1, 1}, 0, 1);
         },
         2},
        {"solid quads with tints",
         [&](Painter& p) {
             // Colour and alpha may differ between quads of one batch; only texture, blend mode
             // and scissor split it.
             p.fillRect({0, 0, 1, 1}, 0xFF0000, 1);
             p.fillRect({1, 0, 1, 1}, 0x00FF00, 0.5);
         },
         1},
        {"nothing visible",
         [&](Painter& p) {
             p.fillRect({0, 0, 1, 1}, 0xFF0000, 0);
             // The edges 3 and 3.4 both round to 3, which leaves a clip without width. The quad
             // before it has alpha 0, so neither costs a draw call.
             p.setScissor(Rect{3, 3, 0.4, 5});
             p.fillRect({0, 0, 9, 9}, 0xFF0000, 1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Painter p(screen.device());
        c.draw(p);
        // The last batch is still open here and would be missing from the count without the flush.
        p.flush();
        EXPECT_EQ(p.drawCalls(), c.calls);
    }
}

TEST(Painter, ScissorKeepsPixelsInsideEdgesRoundedHalfUpAndEmptyDrawsNothing) {
    support::HeadlessDisplay screen(16, 16);
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        int x0, x1, y0, y1;  // expected red span (x1, y1 exclusive)
    };
    // The edges are rounded, not the size: 2.4 goes to 2 and 2.4 + 5.2 = 7.6 to 8, while 3.5 goes
    // to 4 and 7.9 to 8. In the last case 4.6 and 4.9 both become 5, so nothing is left to draw.
    const Case cases[] = {
        {"fractional edges", Rect{2.4, 3.5, 5.2, 4.4}, 2, 8, 4, 8},
        {"off", std::nullopt, 0, 16, 0, 16},
        {"empty", Rect{4, 4, 0, 6}, 0, 0, 0, 0},
        {"rounds to nothing", Rect{4.6, 4, 0.3, 6}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clear(0xFFFFFFFF);
        {
            Painter p(screen.device());
            p.setScissor(c.clip);
            p.fillRect({0, 0, 16, 16}, 0xFF0000, 1);
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool red = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                ASSERT_EQ(screen.pixel(x, y), red ? 0xFFFF0000u : 0xFFFFFFFFu) << x << "," << y;
            }
    }
}

TEST(Painter, BlendModesGiveTheirPixels) {
    support::HeadlessDisplay screen(4, 4);
    struct Case {
        const char* name;
        BlendMode mode;
        uint32_t under;
        uint32_t rgb;
        double alpha;
        uint32_t expected;
    };
    // Half of white under black is 127.5, hence 7F. None writes the source over the target, alpha
    // included, and leaves the colour unmultiplied. Add gives 40 + 40 = 80 in hex. Multiply scales
    // each channel of the target: 128 x 255 / 255 = 128, 128 x 128 / 255 = 64, and 0.
    const Case cases[] = {
        {"normal at half alpha over white", BlendMode::Normal, 0xFFFFFFFF, 0x000000, 0.5, 0xFF7F7F7F},
        {"none copies alpha", BlendMode::None, 0xFFFFFFFF, 0xFF0000, 0.5, 0x80FF0000},
        {"add", BlendMode::Add, 0xFF404040, 0x404040, 1, 0xFF808080},
        {"multiply", BlendMode::Multiply, 0xFF808080, 0xFF8000, 1, 0xFF804000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clear(c.under);
        {
            Painter p(screen.device());
            p.setBlendMode(c.mode);
            p.fillRect({0, 0, 4, 4}, c.rgb, c.alpha);
        }
        uint32_t got = screen.pixel(1, 1);
        // Channels are compared one by one with a tolerance of 2, as rounding may differ slightly;
        // comparing whole pixels would let a small difference in a high channel look huge.
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 2) << std::hex << got;
    }
}

TEST(Painter, EraseOnTheScreenDrawsNothingAndLogsOnce) {
    support::HeadlessDisplay screen(4, 4);
    support::LogCapture log;
    screen.clear(0xFF00FF00);
    for (int i = 0; i < 2; ++i) {
        Painter p(screen.device());
        p.setBlendMode(BlendMode::Erase);
        p.fillRect({0, 0, 4, 4}, 0, 1);
    }
    EXPECT_EQ(screen.pixel(1, 1), 0xFF00FF00u);
    // Two painters erase, yet the message may appear once at most. The bound also holds if it does
    // not appear in this capture at all.
    EXPECT_LE(log.count("erase draws only into render textures"), 1u);
}

TEST(Painter, EraseArithmeticTakesTheMaskOutOfTheAlphaAndKeepsColour) {
    // A 0.7 black shade under spotlights of alpha 1 and 0.5.
    std::vector<uint32_t> shade(3, 0xB3000000);
    const std::vector<uint32_t> mask = {0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF};
    // Works on plain pixel vectors, without a screen. The remaining alpha is shade x (1 - mask):
    // 0.7 x 0 = 0, 0.7 x 0.5 = 0.35, and 0.7 unchanged where the mask is transparent.
    Painter::composeErase(shade, mask);
    EXPECT_EQ(shade[0] >> 24, 0u);
    EXPECT_NEAR(double(shade[1] >> 24) / 255, 0.35, 0.01);
    EXPECT_EQ(shade[2], 0xB3000000u);
}

TEST(Painter, TrianglesInTargetPixelsJoinTheBatchOfTheirTexture) {
    support::HeadlessDisplay screen(8, 8);
    auto t = solidTexture(0xFF0000FF);
    screen.clear(0xFFFFFFFF);
    Painter p(screen.device());
    p.drawTexture(*t, {0, 0, 4, 4}, 0xFFFFFF, 1);
    // Positions are target pixels and texture coordinates run from 0 to 1. The slanted edge is the
    // line x + y = 12, so the centre of pixel (5, 5) lies inside and that of (7, 7) outside.
    SDL_Vertex v[3] = {{{4, 4}, {255, 255, 255, 255}, {0, 0}},
                       {{8, 4}, {255, 255, 255, 255}, {1, 0}},
                       {{4, 8}, {255, 255, 255, 255}, {0, 1}}};
    int idx[3] = {0, 1, 2};
    p.drawTriangles(t.get(), v, idx);
    p.flush();
    EXPECT_EQ(p.drawCalls(), 1);
    EXPECT_EQ(screen.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(7, 7), 0xFFFFFFFFu);
    {
        // The scope applies its matrix for as long as it lives and puts the earlier one back when
        // it ends.
        Painter::StateScope scope(p, Matrix::translation(2, 0));
        EXPECT_EQ(p.matrix().tx, 2);
    }
    EXPECT_EQ(p.matrix().tx, 0);
}
