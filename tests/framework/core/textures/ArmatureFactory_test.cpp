/*
 * Checks the path of a packed skeleton, which joins a skeleton document, an atlas layout and a PNG
 * in one file. A bundle loads the file into a factory that hands out the skeleton and its atlas
 * under the skeleton's name, both scaled by the texture scale unless that is turned off. Files
 * that cannot be unpacked are logged and the load still completes, while a direct load of no bytes
 * throws.
 */
#include "framework/core/textures/ArmatureFactory.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "support/LogCapture.h"

namespace emberlith::core::textures {
namespace {

using texture_test::pngOf;
using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TextureTestWorld;

// The root element has an x of its own beside those of the bone and the display, to show that
// scaling leaves the root alone.
const char* kSkeleton =
    R"(<skeleton name="dragon" x="10"><armature><bone name="b" x="10" y="20" pX="4" pY="-8"><display x="2.5"/></bone></armature></skeleton>)";
const char* kAtlas =
    R"(<TextureAtlas><SubTexture name="head" x="4" y="0" width="4" height="8"/></TextureAtlas>)";

TEST(ArmatureFactory, APackedSkeletonIsScaledByTheTextureScaleAndReloadedInPlace) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    world.write("textures/dragon.skel", ArmatureFactory::pack(kSkeleton, kAtlas, pngOf(8, 8, 0xFFFF0000)));
    // The same file is registered twice. The false on the second turns scaling off, for the
    // skeleton as well as for its image.
    auto bundle = scripted([](Scripted& b) {
        b.regArmatureFactory("dragon", "../textures/dragon.skel");
        b.regArmatureFactory("raw", "../textures/dragon.skel", false);
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));

    auto factory = bundle->getArmatureFactory("dragon");
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->skeletonNames(), std::vector<std::string>{"dragon"});
    // At scale 0.5 the bone's x, y, pX and pY of 10, 20, 4 and -8 become 5, 10, 2 and -4, and the
    // display's x of 2.5 becomes 1.25.
    pugi::xml_node bone = factory->getSkeletonData("dragon")->select_node("//bone").node();
    EXPECT_EQ(bone.attribute("x").as_double(), 5);
    EXPECT_EQ(bone.attribute("y").as_double(), 10);
    EXPECT_EQ(bone.attribute("pX").as_double(), 2);
    EXPECT_EQ(bone.attribute("pY").as_double(), -4);
    EXPECT_EQ(bone.child("display").attribute("x").as_double(), 1.25);
    EXPECT_EQ(factory->getSkeletonData("dragon")->document_element().attribute("x").as_double(),
              10);  // the root
    auto atlas = factory->getTextureAtlas("dragon");
    ASSERT_TRUE(atlas);
    // The 8 x 8 image is redrawn at 4 x 4, so the head entry at x 4 with size 4 x 8 moves to x 2
    // with size 2 x 4. Image and regions must scale together, or the regions would cut out the
    // wrong pixels.
    EXPECT_EQ(atlas->texture()->nativeWidth(), 4);
    EXPECT_EQ(atlas->getTexture("head")->region(), (platform::display::Rect{2, 0, 2, 4}));
    EXPECT_EQ(world.pixels(*atlas->getTexture("head"))->pixel(1, 1), 0xFFFF0000u);

    auto raw = bundle->getArmatureFactory("raw");
    EXPECT_EQ(raw->getSkeletonData("dragon")->select_node("//bone").node().attribute("x").as_double(), 10);
    EXPECT_EQ(raw->getTextureAtlas("dragon")->texture()->nativeWidth(), 8);

    // Unloading frees the texture's storage but keeps the objects. The second load fills the same
    // factory and atlas again, so pointers taken before the unload can still be used.
    bundle->unload();
    EXPECT_FALSE(atlas->texture()->hasStorage());
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_EQ(bundle->getArmatureFactory("dragon"), factory);
    EXPECT_EQ(factory->getTextureAtlas("dragon"), atlas);
    EXPECT_TRUE(atlas->texture()->hasStorage());
}

TEST(ArmatureFactory, DataThatDoesNotUnpackLogsAndTheLoadCompletes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    auto truncated = ArmatureFactory::pack(kSkeleton, kAtlas, pngOf(2, 2, 0xFF000000));
    // Twenty bytes keep the start of the package, so it is still recognised as a packed skeleton
    // and fails for its length instead.
    truncated.resize(20);
    const Case cases[] = {
        {"another file", {'P', 'K', 3, 4}, "Loading rigging texture decode error: Not a packed skeleton"},
        {"cut short", truncated, "Loading rigging texture decode error: Truncated packed skeleton"},
        {"a skeleton that is not XML", ArmatureFactory::pack("<skeleton", kAtlas, pngOf(2, 2, 0xFF000000)),
         "Loading rigging texture decode error: Skeleton document is not XML"},
        {"an image that does not decode",
         ArmatureFactory::pack(kSkeleton, kAtlas, std::vector<uint8_t>{1, 2, 3}),
         "Loading rigging texture decode error: Skeleton image does not decode: dragon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureTestWorld world;
        world.write("textures/bad.skel", c.bytes);
        support::LogCapture log;
        auto bundle = scripted([](Scripted& b) { b.regArmatureFactory("bad", "../textures/bad.skel"); });
        ASSERT_TRUE(world.waitFor(bundle->load()));
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        auto factory = bundle->getArmatureFactory("bad");
        // Either no factory or a factory without the atlas is accepted; the check rules out an
        // atlas made from bad data.
        EXPECT_FALSE(factory && factory->getTextureAtlas("dragon"));
    }
}

TEST(ArmatureFactory, LoadingWithoutBytesIsAProgrammingError) {
    TextureTestWorld world;
    ArmatureFactory factory;
    // Bad bytes are only logged, but an empty input means that the caller made a mistake, so it
    // throws.
    EXPECT_THROW(factory.load({}), std::invalid_argument);
}

}  // namespace
}  // namespace emberlith::core::textures
