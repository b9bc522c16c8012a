/*
 * Checks how a TextureAtlas turns an XML layout into named regions of one sheet texture. Layout
 * numbers are pixels of the sheet, and the regions handed out are in points, divided by the
 * sheet's scale. A layout can be parsed apart from the atlas and passed in later, both at
 * construction and to relayout, which moves existing region objects so that code holding them sees
 * the new place. A HeadlessDisplay is created before the sheets so that they have a device to be
 * stored on.
 */
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include "platform/display/Painter.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using platform::display::Rect;
using platform::display::Texture;
using platform::display::TextureAtlas;
using platform::vector::Bitmap;

namespace {
// Takes its size in pixels; the scale decides how many points that is, so 81 pixels at 0.5 are 162
// points wide. The content is never looked at by the tests that use it.
std::shared_ptr<Texture> sheet(int w, int h, double scale) {
    Bitmap b({.width = double(w), .height = double(h)});
    return Texture::fromBitmap(b, {.scale = scale});
}
}  // namespace

TEST(TextureAtlas, RegionsAreDividedByTheSheetScaleAndLookedUpByExactName) {
    support::HeadlessDisplay screen(8, 8);
    auto s = sheet(81, 40, 0.5);
    TextureAtlas atlas(s, R"(<TextureAtlas>
        <SubTexture name="a" x="0" y="0" width="80" height="80"/>
        <SubTexture name="b" x="80.5" y="0" width="80" height="80" frameX="-2" frameY="-4" frameWidth="84" frameHeight="90"/>
        <SubTexture name="a" x="10" y="10" width="1" height="1"/>
    </TextureAtlas>)");
    auto b = atlas.getTexture("b");
    ASSERT_NE(b, nullptr);
    // At scale 0.5 the numbers double: x 80.5 becomes 161. The width comes from the frame, 84 /
    // 0.5 = 168, and not from the region's own 80 / 0.5 = 160.
    EXPECT_DOUBLE_EQ(b->region().x, 161);
    EXPECT_DOUBLE_EQ(b->width(), 168);
    EXPECT_EQ(*b->frame(), (Rect{-4, -8, 168, 180}));
    EXPECT_EQ(b->parent(), s);
    // A second lookup returns the same object, which is what lets a relayout reach textures
    // already handed out.
    EXPECT_EQ(atlas.getTexture("b"), b);
    EXPECT_EQ(atlas.getTexture("a")->region(), (Rect{0, 0, 160, 160}));  // the first "a" wins
    EXPECT_EQ(atlas.getTexture("B"), nullptr);
    EXPECT_EQ(atlas.names(), (std::vector<std::string>{"a", "b"}));

    auto half =
        TextureAtlas::parseLayout(R"(<r><SubTexture name="q" x="80.5" y="0" width="80" height="80"/></r>)");
    // The parsed entries are still in pixels, so the scale of the sheet they are joined with
    // applies here: 80.5 / 2 = 40.25.
    TextureAtlas atHalf(sheet(81, 40, 2), half);
    EXPECT_DOUBLE_EQ(atHalf.getTexture("q")->region().x, 40.25);
}

TEST(TextureAtlas, BadEntriesAreSkippedWithALogLine) {
    support::LogCapture log;
    struct Case {
        const char* name;
        const char* attributes;
        const char* reason;
    };
    // The reason names the attribute at fault. A missing width is reported like one that can't be
    // read, and "inf" counts as no number. The height of 99999 is too large against the limit of
    // 16384 passed to parseLayout below.
    const Case cases[] = {
        {"negative", R"(x="-1" y="0" width="4" height="4")", "x is negative"},
        {"not a number", R"(x="1" y="zero" width="4" height="4")", "y is not a number"},
        {"missing", R"(x="1" y="0" height="4")", "width is not a number"},
        {"infinite", R"(x="1" y="0" width="inf" height="4")", "width is not a number"},
        {"oversized", R"(x="1" y="0" width="4" height="99999")", "height exceeds the largest texture"},
        {"negative frame size", R"(x="1" y="0" width="4" height="4" frameWidth="-3" frameHeight="4")",
         "frameWidth is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The good entry follows the bad one, so finding it shows that parsing goes on after a
        // skip.
        auto entries =
            TextureAtlas::parseLayout(std::string("<r><SubTexture name=\"bad\" ") + c.attributes +
                                          "/><SubTexture name=\"good\" x=\"0\" y=\"0\" width=\"1\" "
                                          "height=\"1\"/></r>",
                                      16384);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "good");
        EXPECT_TRUE(log.contains(std::string("atlas entry \"bad\" skipped: ") + c.reason)) << log.text();
    }
    // Text that isn't XML gives an empty list and a log line, not an exception. The log is cleared
    // first so that the line must come from this call.
    log.clear();
    EXPECT_TRUE(TextureAtlas::parseLayout("not <xml").empty());
    EXPECT_TRUE(log.contains("atlas layout is not XML"));
}

TEST(TextureAtlas, ARelayoutMovesTheSameRegionsToTheResizedSheetsPlacesAndScale) {
    support::HeadlessDisplay screen(8, 8);
    Bitmap halves({.width = 8, .height = 4});
    halves.fillRect({0, 0, 4, 4}, 0xFFFF0000);
    halves.fillRect({4, 0, 4, 4}, 0xFF0000FF);
    auto s = Texture::fromBitmap(halves);
    TextureAtlas atlas(s, R"(<r><SubTexture name="blue" x="4" y="0" width="4" height="4"/>
                             <SubTexture name="red" x="0" y="0" width="4" height="4"/></r>)");
    // Both regions are fetched before the relayout, since the test is about what happens to
    // objects already in use.
    auto blue = atlas.getTexture("blue");
    auto red = atlas.getTexture("red");

    // The sheet drawn again at half the pixels, into textures of scale 2.
    s->resizeStorage(4, 2, 2);
    Bitmap smaller({.width = 4, .height = 2});
    smaller.fillRect({0, 0, 2, 2}, 0xFFFF0000);
    smaller.fillRect({2, 0, 2, 2}, 0xFF0000FF);
    s->upload(smaller);
    atlas.relayout(TextureAtlas::parseLayout(R"(<r><SubTexture name="blue" x="2" y="0" width="2" height="2"/>
                                               <SubTexture name="new" x="0" y="0" width="1" height="1"/></r>)"));
    EXPECT_EQ(atlas.getTexture("blue"), blue);
    EXPECT_DOUBLE_EQ(blue->scale(), 2);
    // The new layout's x 2 and size 2 are divided by the sheet's new scale 2, giving 1 and 1 in
    // points, while the native width is still 2 pixels.
    EXPECT_EQ(blue->region(), (Rect{1, 0, 1, 1}));
    EXPECT_EQ(blue->nativeWidth(), 2);
    // A relayout only moves regions the atlas already has; a name that is new in the layout isn't
    // added.
    EXPECT_EQ(atlas.getTexture("new"), nullptr);
    EXPECT_EQ(red->region(), (Rect{0, 0, 4, 4}));  // not named: left where it was

    screen.clear(0xFFFFFFFF);
    {
        // The painter is gone before the pixels are read. Blue's single point is stretched over 4
        // x 4, so both corners must show the blue half of the smaller sheet.
        platform::display::Painter p(screen.device());
        p.drawTexture(*blue, {0, 0, 4, 4}, 0xFFFFFF, 1, false);
    }
    EXPECT_EQ(screen.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(3, 3), 0xFF0000FFu);
    // The sheet is a root texture and has no region in a parent to move, so the call is a logic
    // error.
    EXPECT_THROW(s->moveRegion({.region = {0, 0, 1, 1}}), std::logic_error);
}
