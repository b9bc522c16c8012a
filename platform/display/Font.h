#pragma once
// A typeface as text layout sees it, at any size: which characters it can
// draw, the line height and the advance width of a run of characters at a
// font size (kerning included). BitmapFont and TrueTypeFont implement it.
// keepDrawable() drops the characters the font cannot draw and logs each one
// once per font, so a missing glyph is skipped, never drawn as garbage.
#include <set>
#include <string>
#include <string_view>

namespace platform::display {

class Font {
public:
    explicit Font(std::string name) : name_(std::move(name)) {}
    virtual ~Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }

    virtual bool hasGlyph(char32_t codePoint) const = 0;
    virtual double lineHeight(double fontSize) const = 0;
    virtual double measure(std::u32string_view run, double fontSize) const = 0;

    // The text without characters this font has no glyph for; line breaks
    // and spaces are always kept (a missing space still separates words).
    std::u32string keepDrawable(std::u32string_view text) const;

protected:
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
    mutable std::set<char32_t> reported_;
};

}  // namespace platform::display
