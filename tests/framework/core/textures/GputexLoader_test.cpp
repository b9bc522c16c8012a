/*
 * Checks that a KTX texture, alone or as an atlas sheet, keeps its own size and layout even when
 * the texture scale is not 1. One encoded file serves both registrations, and the pixels are read
 * back to compare.
 */
#include "framework/core/textures/GputexLoader.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "framework/core/textures/KtxImage.h"

namespace emberlith::core::textures {
namespace {

using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TextureTestWorld;

TEST(GputexLoader, ACompressedTextureAndAtlasAreUploadedAndLaidOutUnscaled) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    // The second pixel of each row is half transparent, so a change to alpha would show as well.
    const std::vector<uint32_t> pixels = {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0xFF00FF00,
                                          0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0xFF00FF00};  // 4 x 2
    world.write("textures/t.ktx", KtxImage::encode(4, 2, pixels));
    world.write(
        "textures/t.xml",
        R"(<TextureAtlas><SubTexture name="right" x="2" y="0" width="2" height="2"/></TextureAtlas>)");
    auto bundle = scripted([](Scripted& b) {
        b.regGputexTexture("t", "../textures/t.ktx");
        b.regGputexTextureAtlas("atlas", "../textures/t.ktx", "../textures/t.xml");
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));

    auto texture = bundle->getTexture("t");
    ASSERT_TRUE(texture);
    auto px = world.pixels(*texture);
    ASSERT_EQ(px->width(), 4);
    // The list runs row by row: index 5 is column 1 of row 1.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(px->pixel(i % 4, i / 4), pixels[i]) << i;

    auto atlas = bundle->getTextureAtlas("atlas");
    ASSERT_TRUE(atlas);
    auto right = atlas->getTexture("right");
    // At scale 0.5 a scaled entry would start at x 1. It stays at 2, so its first pixel is the
    // sheet's third, blue.
    EXPECT_EQ(right->region(), (platform::display::Rect{2, 0, 2, 2}));
    EXPECT_EQ(world.pixels(*right)->pixel(0, 0), 0xFF0000FFu);
}

}  // namespace
}  // namespace emberlith::core::textures
