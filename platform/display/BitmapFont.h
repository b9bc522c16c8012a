#pragma once
// A bitmap font: glyphs cut from one page texture, described by an AngelCode
// descriptor in its XML form (<font> with <info>, <common>, <pages>, <chars>
// and <kernings>). Read: the face and size of <info> (the size as its
// absolute value), lineHeight and base of <common>, and each <char>'s id, x,
// y, width, height, xoffset, yoffset and xadvance; kerning pairs (first,
// second, amount). Every length is divided by the texture's scale, so a sheet
// made at twice the size draws the same in points. Only page 0 is used: the
// given texture is that page, and glyphs of other pages are skipped.
//
// Bad input never throws and always logs one line naming the source: a text
// that is not XML or has no <font> gives a font without glyphs; a descriptor
// without <pages> still uses the texture; a glyph with a missing,
// non-numeric, negative or non-finite rectangle is skipped. The <chars>
// count attribute is not trusted. A null texture gives glyphs that measure
// but draw nothing.
//   auto font = std::make_shared<BitmapFont>(pageTexture, descriptorText, "fonts/Gabriela.xml");
//   TextField::registerBitmapFont(font);   // registered under its face, "Gabriela"
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/Font.h"
#include "platform/display/Rect.h"
#include "platform/display/Texture.h"

namespace pugi {
class xml_node;
}

namespace platform::display {

class BitmapFont : public Font {
public:
    // Lengths in points at the font's own size.
    struct Glyph {
        char32_t id = 0;
        double xOffset = 0;
        double yOffset = 0;
        double xAdvance = 0;
        double width = 0;
        double height = 0;
        std::shared_ptr<Texture> texture;  // null for an empty glyph (a space) or without a page
    };
    // One glyph placed by placeGlyphs().
    struct Quad {
        const Texture* texture;
        Rect rect;
    };

    BitmapFont(std::shared_ptr<Texture> texture, std::string_view xmlText, std::string_view source = {});
    // `xml` is the document or its <font> element.
    BitmapFont(std::shared_ptr<Texture> texture, const pugi::xml_node& xml, std::string_view source = {});

    const std::string& face() const { return name(); }
    double size() const { return size_; }
    double nativeLineHeight() const { return lineHeight_; }
    double base() const { return base_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    size_t numGlyphs() const { return glyphs_.size(); }
    const Glyph* glyph(char32_t id) const;
    // The kerning amount between two characters at the font's own size.
    double kerning(char32_t first, char32_t second) const;

    bool hasGlyph(char32_t codePoint) const override { return glyph(codePoint) != nullptr; }
    double lineHeight(double fontSize) const override { return lineHeight_ * fontSize / size_; }
    double measure(std::u32string_view run, double fontSize) const override;

    // Appends the quads of one line whose top-left corner is (x, y).
    void placeGlyphs(std::u32string_view line, double x, double y, double fontSize,
                     std::vector<Quad>& out) const;

private:
    void load(const pugi::xml_node& xml, std::string_view source);
    // A space the font lacks still advances by a quarter of the size.
    double advanceOf(char32_t cp, const Glyph* g) const;

    std::shared_ptr<Texture> texture_;
    double size_ = 1;
    double lineHeight_ = 1;
    double base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, double> kernings_;
};

}  // namespace platform::display
