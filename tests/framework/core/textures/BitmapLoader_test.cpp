/*
 * Checks that a bitmap is redrawn at the texture scale when it loads, and that with autoScale off
 * its pixels reach the texture as decoded.
 */
#include "framework/core/textures/BitmapLoader.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"

namespace emberlith::core::textures {
namespace {

using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TextureTestWorld;

TEST(BitmapLoader, AnImageIsRedrawnAtTheTextureScaleUnlessAutoScaleIsOff) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    // The four colours fill columns two pixels wide: half transparent red, green, fully
    // transparent and blue. The samples below take one pixel from each column.
    world.writePng("textures/particles/p.png", 8, 6, {0x80FF0000, 0xFF00FF00, 0x00000000, 0xFF0000FF});
    auto bundle = scripted([](Scripted& b) {
        b.regBitmapTexture("scaled", "../textures/particles/p.png");
        b.regBitmapTexture("unscaled", "../textures/particles/p.png", {.autoScale = false});
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto scaled = bundle->getTexture("scaled");
    // The scaled size is 8 * 0.5 = 4 by 6 * 0.5 = 3.
    EXPECT_EQ(scaled->nativeWidth(), 4);
    EXPECT_EQ(scaled->nativeHeight(), 3);

    auto unscaled = bundle->getTexture("unscaled");
    ASSERT_EQ(unscaled->nativeWidth(), 8);
    auto px = world.pixels(*unscaled);
    // The decoded pixels, semi-transparent ones included, reach the texture unchanged.
    EXPECT_EQ(px->pixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(px->pixel(2, 5), 0xFF00FF00u);
    // With alpha 0 the colour is not kept, so the 0x00000000 that was written reads back as
    // 0x00FFFFFF.
    EXPECT_EQ(px->pixel(4, 3), 0x00FFFFFFu);
    EXPECT_EQ(px->pixel(7, 0), 0xFF0000FFu);
}

}  // namespace
}  // namespace emberlith::core::textures
