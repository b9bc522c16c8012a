#pragma once
// A TrueType font through SDL2_ttf, measured and rendered at whole pixel
// sizes (a size is rounded, never below 1). It stands in for the system
// fonts a mobile runtime draws unregistered font names with: fallback()
// is DejaVu Sans (or DejaVu Sans Bold) from Debian's fonts-dejavu-core,
// which covers Latin and Cyrillic.
//
// A font file that cannot be opened logs one error naming it; the font then
// has no glyphs, so texts in it show nothing rather than failing.
// render() gives white text with straight alpha, to be tinted when drawn.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Font.h"
#include "platform/vector/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::display {

class TrueTypeFont : public Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The fallback face, opened on first use.
    static const TrueTypeFont& fallback(bool bold);
    // Replaces the fallback files (empty restores the defaults); for tests.
    static void setFallbackPaths(std::string regular, std::string bold);
    // Changes whenever the fallback faces are replaced.
    static unsigned fallbackGeneration();

    TrueTypeFont(std::string path, std::string name);
    ~TrueTypeFont() override;

    bool isLoaded() const { return font_ != nullptr; }
    static int pixelSize(double fontSize);

    bool hasGlyph(char32_t codePoint) const override;
    double lineHeight(double fontSize) const override;
    double measure(std::u32string_view run, double fontSize) const override;
    // One line of text; null for an empty line or a font that did not open.
    std::shared_ptr<vector::Bitmap> render(std::u32string_view line, double fontSize) const;

private:
    TTF_Font* at(double fontSize) const;

    TTF_Font* font_ = nullptr;  // owned
    mutable int size_ = 0;
};

}  // namespace platform::display
