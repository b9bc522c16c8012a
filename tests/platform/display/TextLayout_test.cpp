/*
 * Checks how layoutText breaks text into lines, shrinks it and aligns it in a box. The tests
 * measure with a fixed-pitch font whose sizes are plain arithmetic, so each expected position and
 * font size can be worked out by hand. Text, font and box options go into one call, and the
 * returned layout carries the lines with their positions, the font size finally used and the line
 * height.
 */
#include "platform/display/TextLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::display;

namespace {
// Every character advances size / 2; lines are 1.25 x size high.
struct MonoFont : Font {
    MonoFont() : Font("Mono") {}
    bool hasGlyph(char32_t) const override { return true; }
    double lineHeight(double size) const override { return size * 1.25; }
    double measure(std::u32string_view run, double size) const override { return run.size() * size / 2; }
};

// Keeps just the text of each line, in layout order, so a whole result compares with one list; an
// empty line stays in it as an empty string.
std::vector<std::u32string> texts(const TextLayout& l) {
    std::vector<std::u32string> out;
    for (const auto& line : l.lines) out.push_back(line.text);
    return out;
}
}  // namespace

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
    MonoFont font;  // "ABCD" at size 10 is 20 wide, a line 12.5 high
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;
    };
    // The free space is 100 - 20 = 80 across and 40 - 12.5 = 27.5 down. Left and top take none of
    // it, center takes half (40 and 13.75), right and bottom take it all.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},         {HAlign::Center, VAlign::Center, 40, 13.75},
        {HAlign::Right, VAlign::Bottom, 80, 27.5}, {HAlign::Center, VAlign::Top, 40, 0},
        {HAlign::Left, VAlign::Bottom, 0, 27.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.h) * 10 + int(c.v));
        auto l = layoutText(U"ABCD", font,
                            {.width = 100, .height = 40, .fontSize = 10, .hAlign = c.h, .vAlign = c.v});
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(l.lines[0].x, c.x);
        EXPECT_DOUBLE_EQ(l.lines[0].y, c.y);
        EXPECT_DOUBLE_EQ(l.lines[0].width, 20);
    }
}

TEST(TextLayout, WrapsAtSpacesBreaksAtNewlinesAndLetsALongWordOverflow) {
    MonoFont font;  // 5 per character at size 10
    struct Case {
        const char* name;
        std::u32string text;
        double width;
        std::vector<std::u32string> lines;
    };
    // A line may fill the width exactly: "ab cd" is 25 wide and stays whole at 25 but splits at
    // 24. The space at a break belongs to neither line, and two newlines in a row leave an empty
    // line between them.
    const Case cases[] = {
        {"fits", U"ab cd", 25, {U"ab cd"}},
        {"wraps at the space", U"ab cd", 24, {U"ab", U"cd"}},
        {"several words per line", U"ab cd ef gh", 35, {U"ab cd", U"ef gh"}},
        {"a long word on a line of its own", U"ab abcdefghij cd", 30, {U"ab", U"abcdefghij", U"cd"}},
        {"line breaks", U"ab\ncd\n\nef", 100, {U"ab", U"cd", U"", U"ef"}},
        {"trailing spaces are not measured", U"ab   ", 10, {U"ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = layoutText(c.text, font, {.width = c.width, .height = 1000, .fontSize = 10});
        EXPECT_EQ(texts(l), c.lines);
    }
}

TEST(TextLayout, AutoScaleShrinksByWholeStepsUntilTheBlockFits) {
    MonoFont font;
    struct Case {
        const char* name;
        std::u32string text;
        double width, height, size, expected;
    };
    // "ABCD" is 2 x size wide, so width 60 gives 30; one line in height 20 gives 16, as 16 x 1.25
    // = 20. "AB CD" at 17 is 42.5 wide and wraps to 42.5 high, but at 16 it is 40 wide and fits on
    // one line. From 20.5 the steps keep the half: 16.5 needs 20.625, 15.5 needs 19.375.
    const Case cases[] = {
        {"size 88 in a small box, width bound", U"ABCD", 60, 100, 88, 30},
        {"height bound", U"AB", 1000, 20, 88, 16},
        {"a wrapped text joins again as it shrinks", U"AB CD", 40, 30, 88, 16},
        {"already fits", U"AB", 1000, 1000, 12, 12},
        {"never below 1", U"ABCDEFGH", 1, 1, 12, 1},
        {"fractional sizes step by 1", U"AB", 1000, 20, 20.5, 15.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = layoutText(c.text, font,
                            {.width = c.width, .height = c.height, .fontSize = c.size, .autoScale = true});
        EXPECT_DOUBLE_EQ(l.fontSize, c.expected);
        EXPECT_DOUBLE_EQ(l.lineHeight, c.expected * 1.25);
    }
}

TEST(TextLayout, WithoutAutoScaleLinesPastTheBottomAreDropped) {
    MonoFont font;  // lines 12.5 high at size 10
    auto l = layoutText(U"a\nb\nc\nd", font,
                        {.width = 100, .height = 30, .fontSize = 10, .vAlign = VAlign::Bottom});
    // Two lines take 25 of the 30, and a third would need 37.5.
    EXPECT_EQ(texts(l), (std::vector<std::u32string>{U"a", U"b"}));
    EXPECT_DOUBLE_EQ(l.lines[0].y, 5) << "the remaining block is aligned in the box";
    // One line at size 88 is 110 high, so even the first is dropped and the layout is empty.
    EXPECT_TRUE(layoutText(U"big", font, {.width = 100, .height = 30, .fontSize = 88}).lines.empty());
}
