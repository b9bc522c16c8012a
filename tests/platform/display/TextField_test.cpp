/*
 * Checks how text fields choose a font, lay out their text and draw it. Bitmap fonts come from a
 * registry shared by the fields and are looked up by name; a name that is not registered falls
 * back to a TrueType font. The fixture's round metrics let layout and pixels be checked exactly,
 * while fallback text is held to loose bounds or compared with another field. A layout is made on
 * request, so a test sets the properties first and then reads textLayout or draws.
 */
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TestFont.h"
#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TrueTypeFont.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using namespace platform::display;

namespace {
// Registers the fixture font as "Fixture" for one test.
struct FixtureFont {
    std::shared_ptr<BitmapFont> font = testfont::make();
    // Registered under the face name in the descriptor, which is why the destructor can remove it
    // by "Fixture". The registry outlives the test, so a font left behind would change later tests
    // that count on the fallback.
    FixtureFont() { TextField::registerBitmapFont(font); }
    ~FixtureFont() { TextField::unregisterBitmapFont("Fixture"); }
};

void draw(support::HeadlessDisplay& screen, DisplayObject& object) {
    screen.clear(0xFFFFFFFF);
    Painter p(screen.device());
    // The object's own matrix is applied here, before render is called. The scope ends before the
    // painter, and both are gone when the function returns, so callers can read the pixels at
    // once.
    Painter::StateScope scope(p, object.transformationMatrix());
    object.render(p, 1);
}

// Pixels that differ from the white background.
int inked(support::HeadlessDisplay& screen) {
    auto shot = screen.pixels();
    int n = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) n += shot->pixel(x, y) != 0xFFFFFFFF;
    return n;
}

// The drawn pixels cropped to the box around the ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
Ink inkOf(support::HeadlessDisplay& screen, DisplayObject& object) {
    draw(screen, object);
    auto shot = screen.pixels();
    // The box starts inside out, so the first inked pixel sets all four sides. On a blank screen
    // it stays that way: the sizes come out negative and are raised to 0, and the copy loops do
    // not run.
    int x0 = shot->width(), y0 = shot->height(), x1 = -1, y1 = -1;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x)
            if (shot->pixel(x, y) != 0xFFFFFFFF) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    Ink ink{std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1), {}};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ink.pixels.push_back(shot->pixel(x, y));
    return ink;
}
}  // namespace

TEST(TextField, DrawsARegisteredBitmapFontTintedWhereTheLayoutPutsIt) {
    support::HeadlessDisplay screen(40, 20);
    FixtureFont fixture;
    TextField field(
        {.width = 40, .height = 20, .text = "AW", .fontName = "Fixture", .fontSize = 10, .color = 0xFF0000});
    field.setHAlign("left");
    field.setVAlign("top");
    draw(screen, field);
    // A at (1, 1, 8, 10); W kerned 2 left: (9, 1, 8, 10).
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFF0000u);
    // The last pixel of W: 9 + 8 - 1 = 16 across and 1 + 10 - 1 = 10 down.
    EXPECT_EQ(screen.pixel(16, 10), 0xFFFF0000u);
    EXPECT_EQ(screen.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(screen.pixel(17, 5), 0xFFFFFFFFu);
    // A ends at 9, where W begins, so the two glyphs touch without overlapping and the count is
    // exact.
    EXPECT_EQ(inked(screen), 2 * 8 * 10);
}

TEST(TextField, ShowsCyrillicFromARegisteredFont) {
    support::HeadlessDisplay screen(40, 20);
    FixtureFont fixture;
    support::LogCapture log;
    TextField field(
        {.width = 40, .height = 20, .text = "Жи", .fontName = "Fixture", .fontSize = 10, .color = 0x0000FF});
    field.setHAlign("left");
    field.setVAlign("top");
    // Two advances of 10. The log must stay empty, as a missing glyph would be reported there.
    EXPECT_DOUBLE_EQ(field.textLayout().lines.at(0).width, 20);
    draw(screen, field);
    EXPECT_EQ(screen.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(15, 5), 0xFF0000FFu);
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST(TextField, SkipsAMissingGlyphAndLogsItOncePerFontAndCharacter) {
    FixtureFont fixture;
    support::LogCapture log;
    TextField a({.width = 100, .height = 20, .text = "AZB", .fontName = "Fixture", .fontSize = 10});
    TextField b({.width = 100, .height = 20, .text = "ZZ", .fontName = "Fixture", .fontSize = 10});
    // Z takes up no width: only the advances of A and B count.
    EXPECT_DOUBLE_EQ(a.textLayout().lines.at(0).width, 20);
    EXPECT_EQ(a.textLayout().lines.at(0).text, U"AB");
    b.textLayout();
    // Z is met three times in two fields, but reported once.
    EXPECT_EQ(log.count("font \"Fixture\" has no glyph for U+005A; it is skipped"), 1u);
}

TEST(TextField, ShrinksToFitWithAutoScale) {
    FixtureFont fixture;  // "AB" is 2 x size wide, lines 1.2 x size high
    TextField field({.width = 30, .height = 20, .text = "AB", .fontName = "Fixture", .fontSize = 88});
    EXPECT_TRUE(field.textLayout().lines.empty()) << "without auto-scaling the line does not fit the box";
    field.setAutoScale(true);
    // The width decides: 2 x 15 = 30 fills the box, while the height of 1.2 x 15 = 18 would still
    // leave room in 20.
    EXPECT_DOUBLE_EQ(field.textLayout().fontSize, 15);
    EXPECT_EQ(field.fontSize(), 88) << "the asked size is kept";
}

TEST(TextField, WritingTheSizeChangesTheBoxNeverTheScale) {
    FixtureFont fixture;
    TextField field({.width = 100, .height = 20, .text = "AB AB", .fontName = "Fixture", .fontSize = 10});
    EXPECT_EQ(field.textLayout().lines.size(), 1u);
    field.setWidth(30);
    // The height matters too: two lines need 2 x 12 = 24, more than the old 20. The text is 20 + 5
    // + 20 = 45 wide, so it wraps at 30.
    field.setHeight(40);
    EXPECT_EQ(field.scaleX(), 1);
    EXPECT_EQ(field.scaleY(), 1);
    EXPECT_DOUBLE_EQ(field.width(), 30);
    EXPECT_DOUBLE_EQ(field.height(), 40);
    EXPECT_EQ(field.textLayout().lines.size(), 2u) << "the text wraps in the new box";
    EXPECT_EQ(field.getBounds(&field), (Rect{0, 0, 30, 40})) << "the bounds are the box";
    // The point lies far from the glyphs, so the box is what gets hit.
    EXPECT_EQ(field.hitTest({29, 39}, true), &field);
}

TEST(TextField, PicksUpARegisteredOrReplacedFontAtItsNextLayout) {
    TextField field({.width = 100, .height = 40, .text = "AB", .fontName = "Fixture", .fontSize = 10});
    double before = field.textLayout().lines.at(0).width;  // fallback: not registered yet
    FixtureFont fixture;
    // The same field is asked again without being changed, so it must notice the new registration
    // by itself.
    EXPECT_DOUBLE_EQ(field.textLayout().lines.at(0).width, 20);
    EXPECT_NE(before, 20);
    auto other = testfont::make(0.5);  // the same descriptor on a half-scale sheet: twice as large in points
    // Takes the place of the first font under the same name, so the fixture's destructor removes
    // this one.
    TextField::registerBitmapFont(other, "Fixture");
    EXPECT_EQ(TextField::getBitmapFont("Fixture"), other);
    EXPECT_DOUBLE_EQ(field.textLayout().lines.at(0).width, 20) << "a font's own size keeps the text's size";
    EXPECT_EQ(TextField::getBitmapFont("Verdana"), nullptr);
}

TEST(TextField, DrawsUnregisteredNamesWithTheTrueTypeFallbackIncludingCyrillic) {
    support::HeadlessDisplay screen(120, 40);
    support::LogCapture log;
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        TextField field({.width = 120, .height = 40, .text = "Verdana Жи", .fontSize = 16, .bold = bold});
        EXPECT_EQ(field.fontName(), "Verdana");
        const TextLayout& l = field.textLayout();
        ASSERT_EQ(l.lines.size(), 1u);
        // The exact width depends on the font file, so only a plausible range is checked.
        EXPECT_GT(l.lines[0].width, 40);
        EXPECT_LT(l.lines[0].width, 120);
        EXPECT_EQ(l.lineHeight, TrueTypeFont::fallback(bold).lineHeight(16));
        draw(screen, field);
        EXPECT_GT(inked(screen), 100);
    }
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST(TextField, TrueTypeTextUnderAScaledParentIsRenderedAtItsSizeOnTheScreen) {
    // 16-point text drawn three times as large looks like 48-point text, not
    // like a 16-pixel raster stretched, and follows when the scale changes.
    support::HeadlessDisplay screen(240, 120);
    auto parent = std::make_shared<Sprite>();
    auto field = std::make_shared<TextField>(
        TextFieldOptions{.width = 60, .height = 30, .text = "Hag", .fontSize = 16});
    parent->addChild(field);
    // The second round uses the same field at another scale, so a raster kept from the first round
    // would fail.
    for (double scale : {3.0, 2.0}) {
        SCOPED_TRACE(scale);
        parent->setScaleX(scale);
        parent->setScaleY(scale);
        const Ink scaled = inkOf(screen, *parent);
        TextField reference(
            {.width = 60 * scale, .height = 30 * scale, .text = "Hag", .fontSize = 16 * scale});
        const Ink expected = inkOf(screen, reference);
        // Two blank results would be equal, so ink is required before the comparison means
        // anything.
        ASSERT_GT(expected.width, 0);
        EXPECT_EQ(scaled.width, expected.width);
        EXPECT_EQ(scaled.height, expected.height);
        EXPECT_EQ(scaled.pixels, expected.pixels);
    }
}

TEST(TextField, AMissingFallbackFontIsLoggedAndDrawsNothing) {
    support::HeadlessDisplay screen(40, 20);
    support::LogCapture log;
    // The paths are shared state, not part of a field, so they are set again at the end for the
    // tests that follow.
    TrueTypeFont::setFallbackPaths("/nonexistent/Font.ttf", "/nonexistent/Bold.ttf");
    {
        TextField field({.width = 40, .height = 20, .text = "Hi"});
        draw(screen, field);
        EXPECT_EQ(inked(screen), 0);
    }
    TrueTypeFont::setFallbackPaths("", "");
    EXPECT_TRUE(log.contains("cannot open the TrueType font /nonexistent/Font.ttf")) << log.text();
}
