/*
 * Draws objects into off-screen textures and reads back what they hold, to check erasing,
 * persistence and resolution. The textures cannot be read directly, so their content is first
 * copied to a screen with blend mode None and the pixel is taken from there. A transparent texel
 * then reads as 0x00FFFFFF, which differs from the cleared screen's 0 and so shows that the copy
 * took place.
 */
#include "platform/display/RenderTexture.h"

#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "support/HeadlessDisplay.h"

using namespace platform::display;

namespace {
// What the render texture holds, copied onto a transparent screen.
uint32_t held(support::HeadlessDisplay& screen, RenderTexture& rt, int x, int y) {
    screen.clear(0x00000000);
    {
        Painter p(screen.device());
        // None keeps the stored alpha; a blending mode would mix the texture with the screen.
        p.setBlendMode(BlendMode::None);
        p.drawTexture(rt, {0, 0, rt.width(), rt.height()}, 0xFFFFFF, 1, false);
    }
    return screen.pixel(x, y);
}
std::shared_ptr<Quad> quad(double x, double w, uint32_t color, double alpha) {
    auto q = std::make_shared<Quad>(QuadOptions{.width = w, .height = 4, .color = color});
    q->setX(x);
    q->setAlpha(alpha);
    return q;
}
}  // namespace

TEST(RenderTexture, EraseTakesTheObjectsAlphaOutOfTheShade) {
    support::HeadlessDisplay screen(8, 4);
    auto shade = RenderTexture::create({.width = 8, .height = 4});
    shade->clear(0x000000, 0.7);
    auto full = quad(0, 2, 0xFFFFFF, 1), half = quad(2, 2, 0xFFFFFF, 0.5);
    full->setBlendMode(BlendMode::Erase);
    half->setBlendMode(BlendMode::Erase);
    // The quads cover x from 0 to 2 and from 2 to 4, which leaves 0.7 x 0 = 0 and 0.7 x 0.5 = 0.35
    // of the shade. Beyond 4 it stays at 0.7, still black.
    shade->drawBundled([&] {
        shade->draw(*full);
        shade->draw(*half);
    });
    EXPECT_EQ(held(screen, *shade, 1, 1) >> 24, 0u);
    EXPECT_NEAR(double(held(screen, *shade, 3, 1) >> 24) / 255, 0.35, 0.01);
    EXPECT_NEAR(double(held(screen, *shade, 6, 1) >> 24) / 255, 0.7, 0.01);
    EXPECT_EQ(held(screen, *shade, 6, 1) & 0xFFFFFF, 0u);
}

TEST(RenderTexture, PersistentKeepsDrawingsAndNonPersistentStartsFromTransparent) {
    support::HeadlessDisplay screen(8, 4);
    for (bool persistent : {true, false}) {
        SCOPED_TRACE(persistent);
        auto rt = RenderTexture::create({.width = 8, .height = 4, .persistent = persistent});
        auto left = quad(0, 4, 0xFF0000, 1), right = quad(4, 4, 0x00FF00, 1);
        rt->draw(*left);
        rt->draw(*right);
        // Without persistence the second draw starts from transparent, so the red quad is gone.
        EXPECT_EQ(held(screen, *rt, 1, 1), persistent ? 0xFFFF0000u : 0x00FFFFFFu);
        EXPECT_EQ(held(screen, *rt, 5, 1), 0xFF00FF00u);
        // A bundle counts as one drawing and starts from transparent once at most. With the
        // identity matrix the green quad lands at x = 0 and covers the red one; pixel 5 is green
        // only if the earlier drawing was kept.
        rt->drawBundled([&] {
            rt->draw(*left);
            rt->draw(*right, Matrix::identity(), 1);  // the given matrix replaces its own
        });
        EXPECT_EQ(held(screen, *rt, 1, 1), 0xFF00FF00u);
        EXPECT_EQ(held(screen, *rt, 5, 1), persistent ? 0xFF00FF00u : 0x00FFFFFFu);
    }
}

TEST(RenderTexture, ScaleGivesMorePixelsForTheSamePoints) {
    support::HeadlessDisplay screen(8, 8);
    auto rt = RenderTexture::create({.width = 4, .height = 4, .scale = 2});
    EXPECT_EQ(rt->nativeWidth(), 8);
    EXPECT_DOUBLE_EQ(rt->width(), 4);
    auto q = quad(2, 2, 0x0000FF, 1);
    rt->draw(*q);
    screen.clear(0x00000000);
    {
        Painter p(screen.device());
        p.setBlendMode(BlendMode::None);
        // Eight pixels for eight texels, so each can be checked alone. The quad from 2 to 4 points
        // fills texels 4 to 7.
        p.drawTexture(*rt, {0, 0, 8, 8}, 0xFFFFFF, 1, false);
    }
    EXPECT_EQ(screen.pixel(3, 3), 0x00FFFFFFu);
    EXPECT_EQ(screen.pixel(4, 3), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(7, 7), 0xFF0000FFu);
}
