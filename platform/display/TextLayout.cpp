/*
 * Turns text into positioned lines. wrap splits it into paragraphs and fills lines greedily,
 * layoutText then shrinks the font or drops lines until the height is respected, and the alignment
 * is computed last from the lines that remain. Widths and line heights depend on the size, so each
 * shrinking step wraps and measures again.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
constexpr double kSlack = 1e-9;  // rounding room for "fits"

std::u32string trimmed(std::u32string line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    return line;
}

// Greedy wrapping of every paragraph at the given size.
std::vector<TextLine> wrap(std::u32string_view text, const Font& font, double size, double width) {
    std::vector<TextLine> lines;
    size_t start = 0;
    // Runs at least once, so empty text gives one empty line, and "a\n" gives "a" and an empty
    // line.
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string_view paragraph =
            text.substr(start, end == std::u32string_view::npos ? end : end - start);
        std::u32string line;
        bool started = false;
        size_t pos = 0;
        // The end position is included so that a trailing space yields a last empty word. Empty
        // words also preserve leading and repeated spaces inside a line.
        while (pos <= paragraph.size()) {
            size_t space = paragraph.find(U' ', pos);
            std::u32string_view word =
                paragraph.substr(pos, space == std::u32string_view::npos ? space : space - pos);
            std::u32string candidate = started ? line + U' ' + std::u32string(word) : std::u32string(word);
            // The first word is accepted unmeasured, or a long word would leave an empty line
            // before it. At one unit per character and width 5, "aa bb cc" becomes "aa bb" and
            // "cc".
            if (!started || font.measure(trimmed(candidate), size) <= width + kSlack) {
                line = std::move(candidate);
            } else {
                lines.push_back({trimmed(std::move(line))});
                line = std::u32string(word);
            }
            started = true;
            if (space == std::u32string_view::npos) break;
            pos = space + 1;
        }
        lines.push_back({trimmed(std::move(line))});
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    for (auto& l : lines) l.width = font.measure(l.text, size);
    return lines;
}

bool fits(const std::vector<TextLine>& lines, double lineHeight, const TextLayoutOptions& o) {
    if (static_cast<double>(lines.size()) * lineHeight > o.height + kSlack) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const TextLine& l) { return l.width <= o.width + kSlack; });
}
}  // namespace

Rect TextLayout::bounds() const {
    if (lines.empty()) return {};
    // Starts from the first line, so the origin is not pulled into the union.
    Rect r{lines[0].x, lines[0].y, lines[0].width, lineHeight};
    for (const auto& l : lines) r = r.united({l.x, l.y, l.width, lineHeight});
    return r;
}

TextLayout layoutText(std::u32string_view text, const Font& font, const TextLayoutOptions& o) {
    TextLayout out;
    // A zero, negative or non-finite size becomes 1, which also ends the shrinking loop at once.
    double size = std::isfinite(o.fontSize) && o.fontSize > 0 ? o.fontSize : 1;
    std::vector<TextLine> lines = wrap(text, font, size, o.width);
    double lineHeight = font.lineHeight(size);
    if (o.autoScale) {
        while (size > 1 && !fits(lines, lineHeight, o)) {
            // The last step is cut to land on 1: 2.5, 1.5, 1. At 1 the lines are kept even if they
            // still do not fit.
            size = std::max(1.0, size - 1);
            lines = wrap(text, font, size, o.width);
            lineHeight = font.lineHeight(size);
        }
    } else {
        size_t keep = 0;
        while (keep < lines.size() && static_cast<double>(keep + 1) * lineHeight <= o.height + kSlack) ++keep;
        // With line height 10 and box height 25, two lines stay.
        lines.resize(keep);
    }
    double blockHeight = static_cast<double>(lines.size()) * lineHeight;
    // Two lines of 10 in a height of 25 start at 5 for Bottom and 2.5 for Center. A block taller
    // than the box gets a negative top there.
    double top = o.vAlign == VAlign::Top      ? 0
                 : o.vAlign == VAlign::Bottom ? o.height - blockHeight
                                              : (o.height - blockHeight) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& l = lines[i];
        // An overflowing line may start left of the box: width 60 centred in 50 gives x = -5.
        l.x = o.hAlign == HAlign::Left    ? 0
              : o.hAlign == HAlign::Right ? o.width - l.width
                                          : (o.width - l.width) / 2;
        l.y = top + static_cast<double>(i) * lineHeight;
    }
    out.fontSize = size;
    out.lineHeight = lineHeight;
    out.lines = std::move(lines);
    return out;
}

}  // namespace platform::display
