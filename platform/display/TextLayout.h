#pragma once
// Lays text out in a box: "\n" breaks a line, words wrap at spaces once a
// line would pass the box's width (a word longer than the box overflows on a
// line of its own), and each line is aligned horizontally, the block
// vertically. With autoScale the font size steps down by 1 from the asked
// size (not below 1) until the wrapped block fits the box's width and height;
// without it, lines whose bottom would pass the box's bottom are dropped.
// Positions are in the box's coordinates; a line's y is its top.
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Font.h"
#include "platform/display/Rect.h"

namespace platform::display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextLayoutOptions {
    double width = 0;
    double height = 0;
    double fontSize = 12;
    bool autoScale = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

struct TextLine {
    std::u32string text;  // without trailing spaces
    double x = 0;
    double y = 0;
    double width = 0;
};

struct TextLayout {
    double fontSize = 0;  // the size used (smaller than asked after shrinking)
    double lineHeight = 0;
    std::vector<TextLine> lines;
    // The lines' boxes united (empty when there is no line).
    Rect bounds() const;
};

TextLayout layoutText(std::u32string_view text, const Font& font, const TextLayoutOptions& options);

}  // namespace platform::display
