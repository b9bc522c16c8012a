/*
 * Builds a font from an XML descriptor and a page texture, then measures and places text with it.
 * Both constructors end in load, which converts descriptor lengths to points once by dividing by
 * the texture's scale. Measuring and placing then need only the factor of requested size to own
 * size, and they walk the characters with the same kerning and advance rules so that widths agree
 * with positions.
 */
#include "platform/display/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
// Packs the ordered pair into one key, the first character in the high half: 65 and 86 give
// 0x0000004100000056. The swapped pair has a different key.
uint64_t pairKey(char32_t a, char32_t b) {
    return (uint64_t(a) << 32) | b;
}

// A number attribute, or NaN when it is missing or not a number.
double number(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return NAN;
    const char* text = a.value();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // The end pointer stays at the start when nothing was converted; trailing text after a number
    // is accepted.
    return end == text ? NAN : v;
}

std::string sourceName(std::string_view source) {
    return source.empty() ? "(unnamed)" : std::string(source);
}
}  // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, std::string_view xmlText, std::string_view source)
    : Font(""), texture_(std::move(texture)) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!ok) {
        runtime::trace("[platform] font descriptor is not XML (" + std::string(ok.description()) +
                       "): " + sourceName(source));
        // Size and line height keep their defaults of 1, so the divisions by size elsewhere still
        // hold.
        return;
    }
    load(doc, source);
}

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const pugi::xml_node& xml, std::string_view source)
    : Font(""), texture_(std::move(texture)) {
    load(xml, source);
}

void BitmapFont::load(const pugi::xml_node& xml, std::string_view source) {
    const std::string from = sourceName(source);
    pugi::xml_node font = std::string_view(xml.name()) == "font" ? xml : xml.child("font");
    if (!font) {
        runtime::trace("[platform] font descriptor has no <font> element: " + from);
        return;
    }
    // With no texture, or one without a positive scale, lengths are taken as they stand. At scale
    // 2 a line height of 40 becomes 20 points.
    const double scale = texture_ && texture_->scale() > 0 ? texture_->scale() : 1;
    pugi::xml_node info = font.child("info"), common = font.child("common");
    setName(info.attribute("face").value());
    double size = std::fabs(number(info, "size")), lineHeight = number(common, "lineHeight");
    // Written as a negated comparison because NaN, the mark of a missing attribute, fails every
    // ordering test and so ends up here.
    if (!(lineHeight > 0) || !std::isfinite(lineHeight)) {
        runtime::trace("[platform] font descriptor has no line height: " + from);
        lineHeight = std::isfinite(size) && size > 0 ? size : 1;
    }
    if (!(size > 0) || !std::isfinite(size)) size = lineHeight;
    size_ = size / scale;
    lineHeight_ = lineHeight / scale;
    double base = number(common, "base");
    base_ = std::isfinite(base) ? base / scale : lineHeight_;

    pugi::xml_node pages = font.child("pages");
    if (!pages || !pages.find_child_by_attribute("page", "id", "0"))
        runtime::trace("[platform] font descriptor has no page 0: " + from + "; the given texture is used");

    bool otherPages = false;
    for (pugi::xml_node ch : font.child("chars").children("char")) {
        double id = number(ch, "id");
        // The negation also rejects NaN; the upper bound is the last Unicode code point.
        if (!(id >= 0) || id > 0x10FFFF) {
            runtime::trace("[platform] font glyph without a valid id skipped: " + from);
            continue;
        }
        double page = number(ch, "page");
        // A glyph without a page attribute counts as being on page 0. Others are only noted here,
        // so that one line is logged after the loop instead of one per glyph.
        if (std::isfinite(page) && page != 0) {
            otherPages = true;
            continue;
        }
        double x = number(ch, "x"), y = number(ch, "y"), w = number(ch, "width"), h = number(ch, "height");
        double xo = number(ch, "xoffset"), yo = number(ch, "yoffset"), adv = number(ch, "xadvance");
        // NaN fails the comparisons, and the sum turns infinite if any part is, so one test covers
        // the four values.
        bool rectOk = x >= 0 && y >= 0 && w >= 0 && h >= 0 && std::isfinite(x + y + w + h);
        if (!rectOk) {
            runtime::trace("[platform] font glyph " + std::to_string(long(id)) +
                           " has a bad rectangle, skipped: " + from);
            continue;
        }
        auto cp = static_cast<char32_t>(id);
        if (glyphs_.count(cp)) continue;  // the first description of a glyph wins
        Glyph g;
        g.id = cp;
        g.xOffset = std::isfinite(xo) ? xo / scale : 0;
        g.yOffset = std::isfinite(yo) ? yo / scale : 0;
        g.xAdvance = std::isfinite(adv) ? adv / scale : 0;
        g.width = w / scale;
        g.height = h / scale;
        // The region is given in points, like the glyph's size. An empty glyph gets no texture but
        // is still stored, because its advance counts.
        if (texture_ && w > 0 && h > 0)
            g.texture = Texture::fromTexture(texture_, {.region = {x / scale, y / scale, g.width, g.height}});
        glyphs_.emplace(cp, std::move(g));
    }
    if (otherPages) runtime::trace("[platform] font glyphs on pages other than 0 skipped: " + from);
    if (glyphs_.empty()) runtime::trace("[platform] font descriptor has no glyphs: " + from);

    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        double first = number(k, "first"), second = number(k, "second"), amount = number(k, "amount");
        // Assignment lets the last description of a pair win, unlike glyphs, where the first does.
        if (first >= 0 && second >= 0 && first <= 0x10FFFF && second <= 0x10FFFF && std::isfinite(amount))
            kernings_[pairKey(char32_t(first), char32_t(second))] = amount / scale;
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

double BitmapFont::advanceOf(char32_t cp, const Glyph* g) const {
    if (g) return g->xAdvance;
    return cp == U' ' ? size_ / 4 : 0;
}

// Adds up in the font's own units and scales once at the end. At own size 20 and requested size
// 10, advances 12 and 10 with kerning -2 give 20 × 0.5 = 10. A previous character of 0 means there
// is none yet, so the first gets no kerning.
double BitmapFont::measure(std::u32string_view run, double fontSize) const {
    double s = fontSize / size_, x = 0;
    char32_t prev = 0;
    for (char32_t cp : run) {
        if (prev) x += kerning(prev, cp);
        x += advanceOf(cp, glyph(cp));
        prev = cp;
    }
    return x * s;
}

// The pen moves in the font's own units, and offsets shift only the drawn quad, not the pen. A
// character without a texture still advances it. The quads hold plain texture pointers, so this
// font's glyphs must outlive them.
void BitmapFont::placeGlyphs(std::u32string_view line, double x, double y, double fontSize,
                             std::vector<Quad>& out) const {
    double s = fontSize / size_, pen = 0;
    char32_t prev = 0;
    for (char32_t cp : line) {
        const Glyph* g = glyph(cp);
        if (prev) pen += kerning(prev, cp);
        if (g && g->texture)
            out.push_back({g->texture.get(),
                           {x + (pen + g->xOffset) * s, y + g->yOffset * s, g->width * s, g->height * s}});
        pen += advanceOf(cp, g);
        prev = cp;
    }
}

}  // namespace platform::display
