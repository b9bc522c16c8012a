/*
 * Filters text down to what a font can draw, keeping spaces and line feeds regardless and
 * reporting a dropped character on its first occurrence.
 */
#include "platform/display/Font.h"

#include <cstdio>

#include "platform/runtime/Trace.h"

namespace platform::display {

std::u32string Font::keepDrawable(std::u32string_view text) const {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // A carriage return without a glyph is dropped silently, so CRLF text keeps just its line
        // feed.
        if (cp == U'\n' || cp == U' ' || hasGlyph(cp)) {
            out.push_back(cp);
        } else if (cp != U'\r' && reported_.insert(cp).second) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            runtime::trace("[platform] font \"" + name_ + "\" has no glyph for " + code + "; it is skipped");
        }
    }
    return out;
}

}  // namespace platform::display
