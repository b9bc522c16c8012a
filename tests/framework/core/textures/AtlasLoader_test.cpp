/*
 * Checks how a texture atlas is built from an XML layout and either drawn symbols or a bitmap. The
 * entries are scaled by the texture scale and decide the size of the sheet; the artwork is then
 * drawn on it, and each entry becomes a named region. Each test writes its layout into a test
 * world, registers it on a bundle, waits for the load and looks at sizes, pixels or log lines. A
 * log capture has to exist before the load whose messages it checks.
 */
#include "framework/core/textures/AtlasLoader.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "support/LogCapture.h"

namespace emberlith::core::textures {
namespace {

using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TestSymbol;
using texture_test::TextureTestWorld;

// Each symbol has a colour of its own, so a single pixel tells which one was drawn there.
const TestSymbol kRed("test.atlas::Red", 80, 80, {"#ff0000"});
const TestSymbol kBlue("test.atlas::Blue", 80, 80, {"#0000ff"});
const TestSymbol kGreen("test.atlas::Green", 80, 80, {"#00ff00"});

TEST(AtlasLoader, EachSymbolIsDrawnAtItsScaledEntryOnASheetCutToWholePixels) {
    TextureTestWorld world({.width = 384, .height = 512});  // texture scale 0.5
    // Blue starts at 80.5 so that its scaled position, 40.25, falls between two pixels. Its frame
    // is 84 wide, 4 more than its region, to tell the two widths apart.
    world.write("textures/a.xml", R"(<TextureAtlas>
        <SubTexture name="Red" x="0" y="0" width="80" height="80"/>
        <SubTexture name="Blue" x="80.5" y="0" width="80" height="80" frameX="-2" frameY="0" frameWidth="84" frameHeight="80"/>
    </TextureAtlas>)");
    auto bundle = scripted([](Scripted& b) {
        b.regVectartTextureAtlas("a", {kRed, kBlue}, "../textures/a.xml");
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto atlas = bundle->getTextureAtlas("a");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture()->nativeWidth(), 80);  // 40.25 + 40, cut down
    EXPECT_EQ(atlas->texture()->nativeHeight(), 40);
    auto blue = atlas->getTexture("Blue");
    // The region keeps its fraction although the sheet was cut: it ends at 80.25 on a sheet 80
    // wide. The width reported below is that of the frame, 84 * 0.5 = 42, not the region's 40.
    EXPECT_EQ(blue->region(), (platform::display::Rect{40.25, 0, 40, 40}));
    EXPECT_EQ(blue->width(), 42);  // the scaled frame
    auto sheet = world.pixels(*atlas->texture());
    // Both samples lie well inside their symbols, away from the blended edge near x = 40.
    EXPECT_EQ(sheet->pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(sheet->pixel(60, 20), 0xFF0000FFu);
    EXPECT_EQ(world.centre(*atlas->getTexture("Red")), 0xFFFF0000u);
}

TEST(AtlasLoader, ASymbolWithoutAnEntryIsNotDrawnAndLogged) {
    TextureTestWorld world;
    // Layout and symbol list differ in both directions: Green has no entry, and Unused has no
    // symbol.
    world.write("textures/a.xml", R"(<TextureAtlas>
        <SubTexture name="Red" x="0" y="0" width="80" height="80"/>
        <SubTexture name="Blue" x="80" y="0" width="80" height="80"/>
        <SubTexture name="Unused" x="160" y="0" width="80" height="80"/>
    </TextureAtlas>)");
    support::LogCapture log;
    auto bundle = scripted([](Scripted& b) {
        b.regVectartTextureAtlas("a", {kRed, kGreen, kBlue}, "../textures/a.xml");
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_TRUE(log.contains("[Emberlith]  WARN:  \"Texture atlas a has no entry Green; it is not drawn\""))
        << log.text();
    auto atlas = bundle->getTextureAtlas("a");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getTexture("Green"), nullptr);
    // Blue comes after Green in the symbol list, so this also shows that a skipped symbol does not
    // stop the ones behind it.
    EXPECT_EQ(world.centre(*atlas->getTexture("Blue")), 0xFF0000FFu);
    // 0x00FFFFFF is what a fully transparent pixel reads back as.
    EXPECT_EQ(world.centre(*atlas->getTexture("Unused")), 0x00FFFFFFu);  // a blank region
}

TEST(AtlasLoader, ASingleSymbolIsDrawnAtTheSheetsOriginWhateverItsEntrySays) {
    TextureTestWorld world;
    world.write(
        "textures/a.xml",
        R"(<TextureAtlas><SubTexture name="Red" x="80" y="0" width="80" height="80"/></TextureAtlas>)");
    auto bundle = scripted([](Scripted& b) { b.regVectartTextureAtlas("a", {kRed}, "../textures/a.xml"); });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto sheet = world.pixels(*bundle->getTextureAtlas("a")->texture());
    // The entry still sets the size of the sheet, 80 + 80 = 160, but the symbol is drawn at x 0.
    // So x = 40 is red, and x = 120, inside the entry, is blank.
    EXPECT_EQ(sheet->width(), 160);
    EXPECT_EQ(sheet->pixel(40, 40), 0xFFFF0000u);
    EXPECT_EQ(sheet->pixel(120, 40), 0x00FFFFFFu);
}

TEST(AtlasLoader, LayoutsWithoutUsableEntriesMakeNoAtlasAndOversizedOnesAreCapped) {
    struct Case {
        const char* name;
        const char* layout;
        const char* logged;
        int sheetWidth;  // 0: no atlas
    };
    // Entries with a negative or non-numeric position are dropped, and one 0.5 wide leaves no
    // whole pixel. When nothing is left, no atlas is made. The oversized entry ends at 16000 +
    // 1000 = 17000, so its sheet is capped and an atlas still results.
    const Case cases[] = {
        {"no entries", "<TextureAtlas/>", "Texture atlas a has no regions", 0},
        {"zero sizes",
         R"(<TextureAtlas><SubTexture name="Red" x="0" y="0" width="0.5" height="80"/></TextureAtlas>)",
         "Texture atlas a has no regions", 0},
        {"bad numbers only",
         R"(<TextureAtlas><SubTexture name="Red" x="-4" y="0" width="80" height="80"/><SubTexture name="Blue" x="a" y="0" width="80" height="80"/></TextureAtlas>)",
         "Texture atlas a has no regions", 0},
        {"oversized",
         R"(<TextureAtlas><SubTexture name="Red" x="16000" y="0" width="1000" height="8"/></TextureAtlas>)",
         "Texture atlas a needs a sheet of 17000 x 8 pixels; capped at 16384", 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureTestWorld world;
        world.write("textures/a.xml", c.layout);
        support::LogCapture log;
        auto bundle = scripted([](Scripted& b) {
            b.regVectartTextureAtlas("a", {kRed, kBlue}, "../textures/a.xml");
        });
        // Even a layout that gives no atlas lets the load complete; the log line is the sign of
        // the failure.
        ASSERT_TRUE(world.waitFor(bundle->load()));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        auto atlas = bundle->getTextureAtlas("a");
        // A missing atlas counts as width 0, so one comparison covers both outcomes.
        EXPECT_EQ(atlas ? atlas->texture()->nativeWidth() : 0, c.sheetWidth);
    }
}

TEST(AtlasLoader, ABitmapAtlasRedrawsItsImageAtTheTextureScale) {
    TextureTestWorld world({.width = 384, .height = 512});
    // Real layouts carry comments, tabs and file names as region names.
    world.write(
        "textures/b.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- packed -->\n<TextureAtlas imagePath=\"b.png\">\n"
        "\t<SubTexture name=\"left.png\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>\n"
        "\t<SubTexture name=\"right.png\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/>\n</TextureAtlas>");
    // The two colours fill the left and right halves of the image, matching the two entries.
    world.writePng("textures/b.png", 16, 8, {0xFFFF0000, 0xFF0000FF});
    auto bundle = scripted([](Scripted& b) {
        b.regBitmapTextureAtlas("b", "../textures/b.png", "../textures/b.xml");
        // Uses the same layout as the good atlas, so the image is the only thing that differs.
        b.regBitmapTextureAtlas("missing", "../textures/none.png", "../textures/b.xml");
    });
    support::LogCapture log;
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto atlas = bundle->getTextureAtlas("b");
    // The 16 pixel wide image is redrawn at half size, and the entries shrink with it.
    EXPECT_EQ(atlas->texture()->nativeWidth(), 8);
    EXPECT_EQ(world.centre(*atlas->getTexture("left.png")), 0xFFFF0000u);
    EXPECT_EQ(world.centre(*atlas->getTexture("right.png")), 0xFF0000FFu);
    // An unreadable image leaves a blank sheet.
    EXPECT_TRUE(log.contains("Loading texture IO error: File not found")) << log.text();
    // The layout alone is enough for an atlas: its regions can still be looked up and are simply
    // transparent, so callers get a texture and not null.
    auto blank = bundle->getTextureAtlas("missing");
    ASSERT_TRUE(blank);
    EXPECT_EQ(world.centre(*blank->getTexture("left.png")), 0x00FFFFFFu);
}

}  // namespace
}  // namespace emberlith::core::textures
