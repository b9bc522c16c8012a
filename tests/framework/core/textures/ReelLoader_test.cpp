/*
 * Checks how GIF movies become textures: several frames give a texture list, one frame gives a
 * single texture, and a movie atlas draws each file into the region named after it. The frames are
 * scaled by the texture scale, and a reload fills the existing textures again.
 */
#include "framework/core/textures/ReelLoader.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "framework/core/textures/AtlasReelLoader.h"

namespace emberlith::core::textures {
namespace {

using texture_test::gifOf;
using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TextureTestWorld;

TEST(ReelLoader, AMovieOfSeveralFramesIsATextureListAndOfOneFrameATexture) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    const std::vector<uint32_t> colors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
    world.write("textures/five.gif", gifOf(8, 6, colors));
    world.write("textures/one.gif", gifOf(8, 6, {0xFF00FF}));
    auto bundle = scripted([](Scripted& b) {
        b.regReelTexture("five", "../textures/five.gif");
        b.regReelTexture("one", "../textures/one.gif");
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));

    // A name answers to one kind of lookup only: "five" is found as a list and "one" as a texture,
    // and the other lookup gives null.
    EXPECT_EQ(bundle->getTexture("five"), nullptr);
    auto list = bundle->getTextureList("five");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 5u);
    for (size_t i = 0; i < colors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*list)[i]->nativeWidth(), 4);
        // The colours were given without alpha, so full opacity is added before comparing.
        EXPECT_EQ(world.centre(*(*list)[i]), 0xFF000000u | colors[i]);
    }

    EXPECT_EQ(bundle->getTextureList("one"), nullptr);
    auto one = bundle->getTexture("one");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->nativeHeight(), 3);
    EXPECT_EQ(world.centre(*one), 0xFFFF00FFu);

    // Reloaded in place: the same list of the same textures.
    const auto first = (*list)[0];
    bundle->unload();
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_EQ(bundle->getTextureList("five"), list);
    EXPECT_EQ((*list)[0], first);
    // Read through the pointer taken before the unload, which shows that the old texture was
    // filled again.
    EXPECT_EQ(world.centre(*first), 0xFFFF0000u);
}

TEST(ReelLoader, AMovieAtlasDrawsEachFileAtTheEntryOfItsBaseName) {
    // Drops the folder and everything from the first dot, not the last, so "intro.big" comes down
    // to "intro".
    EXPECT_EQ(AtlasReelLoader::baseName("a/intro.big.x"), "intro");
    EXPECT_EQ(AtlasReelLoader::baseName("outro"), "outro");
    TextureTestWorld world;
    // Two frames of different colours, so that the red found below proves the first one was drawn.
    world.write("textures/a/intro.big.gif", gifOf(4, 4, {0xFF0000, 0x00FF00}));
    world.write("textures/b/outro.gif", gifOf(4, 4, {0x0000FF}));
    // The entries stand in the opposite order to the files, so matching by position instead of by
    // name would swap the colours.
    world.write("textures/reels.xml", R"(<TextureAtlas>
        <SubTexture name="outro" x="4" y="0" width="4" height="4"/>
        <SubTexture name="intro" x="0" y="0" width="4" height="4"/>
    </TextureAtlas>)");
    auto bundle = scripted([](Scripted& b) {
        b.regReelTextureAtlas("reels", {"../textures/a/intro.big.gif", "../textures/b/outro.gif"},
                              "../textures/reels.xml");
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto atlas = bundle->getTextureAtlas("reels");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(world.centre(*atlas->getTexture("intro")), 0xFFFF0000u);  // as the movie first shows
    EXPECT_EQ(world.centre(*atlas->getTexture("outro")), 0xFF0000FFu);
}

}  // namespace
}  // namespace emberlith::core::textures
