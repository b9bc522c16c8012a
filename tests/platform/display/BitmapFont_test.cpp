/*
 * Checks that a bitmap font reads its XML descriptor into glyph metrics, and that measuring and
 * placing text use those metrics scaled to the font size asked for. Most tests use the shared
 * fixture font, whose native size is 10 points. The descriptor cases feed in broken XML instead
 * and expect a log line and a usable font.
 */
#include "platform/display/BitmapFont.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "TestFont.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using platform::display::BitmapFont;
using platform::display::Rect;

TEST(BitmapFont, ReadsFaceSizeGlyphsAndKerningInPoints) {
    support::HeadlessDisplay screen(8, 8);
    // With a sheet scale of 2 every metric in points is half as large, so k is 0.5 and the size
    // becomes 5.
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        auto font = testfont::make(scale);  // the descriptor's pixels are divided by the sheet's scale
        const double k = 1 / scale;
        EXPECT_EQ(font->face(), "Fixture");
        EXPECT_EQ(font->size(), 10 * k) << "the size is taken as its absolute value";
        EXPECT_EQ(font->nativeLineHeight(), 12 * k);
        EXPECT_EQ(font->numGlyphs(), 6u) << "the count attribute is not trusted";
        const auto* w = font->glyph(U'W');
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->xAdvance, 10 * k);
        EXPECT_EQ(w->texture->region(), (Rect{20 * k, 0, 8 * k, 10 * k}));
        EXPECT_EQ(font->kerning(U'A', U'W'), -2 * k);
        EXPECT_EQ(font->kerning(U'W', U'A'), 0);
        EXPECT_EQ(font->glyph(U' ')->texture, nullptr) << "an empty glyph has nothing to draw";
        // The advances and the kerning of A before W add up to 33 at the native size of 10, so 66
        // at size 20. At a sheet scale of 2 they add up to 16.5 at a native size of 5, and four
        // times that is 66 again.
        EXPECT_DOUBLE_EQ(font->measure(U"AW B", 20), 2 * (10 - 2 + 10 + 5 + 10)) << "the same at a font size";
    }
}

TEST(BitmapFont, PlacesGlyphsByOffsetAdvanceAndKerning) {
    auto font = testfont::make();
    std::vector<BitmapFont::Quad> quads;
    font->placeGlyphs(U"AW", 100, 50, 20, quads);
    ASSERT_EQ(quads.size(), 2u);
    // Size 20 doubles the metrics: the glyph's offset of 1 moves it from (100, 50) to (102, 52),
    // and its 8 by 10 region becomes 16 by 20.
    EXPECT_EQ(quads[0].rect, (Rect{102, 52, 16, 20}));
    // W starts after A's advance of 10, less 2 for kerning, plus its own offset of 1: 9 doubled is
    // 18, so x is 118.
    EXPECT_EQ(quads[1].rect, (Rect{100 + (10 - 2 + 1) * 2, 52, 16, 20}));
}

TEST(BitmapFont, BadDescriptorsAreLoggedWithTheirSourceAndNeverThrow) {
    struct Case {
        const char* name;
        std::string xml;
        const char* logged;
        size_t glyphs;
    };
    // A sound glyph that goes into the last four cases; a count of 1 there shows that a fault
    // elsewhere doesn't cost the good glyph.
    const std::string glyphA =
        R"(<char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/>)";
    // In the bad rectangle case glyph 66 has a negative x and glyph 67 lacks y and height. Both
    // are dropped, which leaves only A.
    const Case cases[] = {
        {"not XML", "<font><info", "font descriptor is not XML", 0},
        {"no font element", "<atlas/>", "has no <font> element", 0},
        {"missing pages",
         R"(<font><info face="F" size="10"/><common lineHeight="12"/><chars>)" + glyphA + "</chars></font>",
         "has no page 0: bad.fnt.xml; the given texture is used", 1},
        {"a bad rectangle",
         R"(<font><info face="F" size="10"/><common lineHeight="12"/><pages><page id="0"/></pages><chars>)" +
             glyphA +
             R"(<char id="66" x="-1" y="0" width="8" height="10"/><char id="67" x="0" width="8"/></chars></font>)",
         "font glyph 66 has a bad rectangle, skipped: bad.fnt.xml", 1},
        {"another page",
         R"(<font><info face="F" size="10"/><common lineHeight="12"/><pages><page id="0"/></pages><chars>)" +
             glyphA + R"(<char id="66" x="0" y="0" width="8" height="10" page="1"/></chars></font>)",
         "glyphs on pages other than 0 skipped", 1},
        {"no line height",
         R"(<font><info face="F" size="10"/><pages><page id="0"/></pages><chars>)" + glyphA +
             "</chars></font>",
         "has no line height", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture log;
        // No texture is given: reading the descriptor and measuring must work without one.
        BitmapFont font(nullptr, c.xml, "bad.fnt.xml");
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_TRUE(log.contains("bad.fnt.xml"));
        EXPECT_EQ(font.numGlyphs(), c.glyphs);
        // Holds even where the descriptor is unreadable or gives no line height, so layout never
        // gets a zero height.
        EXPECT_GT(font.lineHeight(12), 0);
        // B is missing from every one of these fonts, so this also measures an unknown character.
        EXPECT_GE(font.measure(U"AB", 12), 0);
    }
}

TEST(BitmapFont, TakesADocumentOrItsFontElement) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testfont::kDescriptor));
    EXPECT_EQ(BitmapFont(nullptr, doc).numGlyphs(), 6u);
    // The child is only a handle into doc, so doc has to outlive the call.
    EXPECT_EQ(BitmapFont(nullptr, doc.child("font")).numGlyphs(), 6u);
}
