/*
 * Measures and renders text with one SDL_ttf font handle per object, resized on demand before each
 * size-dependent call. The two fallback faces live in one static record and are opened on first
 * request. When a font did not open, its handle stays null and each method returns an empty or
 * substitute result.
 */
#include "platform/display/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Utf8.h"
#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
struct Fallbacks {
    std::string regularPath = TrueTypeFont::kRegularPath;
    std::string boldPath = TrueTypeFont::kBoldPath;
    std::unique_ptr<TrueTypeFont> regular, bold;
    unsigned generation = 0;
};
Fallbacks& fallbacks() {
    static Fallbacks f;
    return f;
}

// Starts SDL_ttf only when it is not already running, because each TTF_Init call adds to a count
// that TTF_Quit has to undo.
bool ttfReady() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    runtime::trace(std::string("[platform] SDL_ttf did not start: ") + TTF_GetError());
    return false;
}
}  // namespace

const TrueTypeFont& TrueTypeFont::fallback(bool bold) {
    Fallbacks& f = fallbacks();
    auto& font = bold ? f.bold : f.regular;
    if (!font)
        font = std::make_unique<TrueTypeFont>(bold ? f.boldPath : f.regularPath,
                                              bold ? "DejaVu Sans Bold" : "DejaVu Sans");
    return *font;
}

// Destroys the current faces, so a reference from fallback() must not be kept across this call.
// The raised generation tells holders to fetch the face again.
void TrueTypeFont::setFallbackPaths(std::string regular, std::string bold) {
    Fallbacks& f = fallbacks();
    f.regularPath = regular.empty() ? kRegularPath : std::move(regular);
    f.boldPath = bold.empty() ? kBoldPath : std::move(bold);
    f.regular.reset();
    f.bold.reset();
    ++f.generation;
}

unsigned TrueTypeFont::fallbackGeneration() {
    return fallbacks().generation;
}

TrueTypeFont::TrueTypeFont(std::string path, std::string name) : Font(std::move(name)) {
    if (!ttfReady()) return;
    font_ = TTF_OpenFont(path.c_str(), 12);
    size_ = 12;
    if (!font_)
        runtime::trace("[platform] cannot open the TrueType font " + path + ": " + TTF_GetError() +
                       "; texts in it show nothing (install fonts-dejavu-core)");
}

TrueTypeFont::~TrueTypeFont() {
    // Once SDL_ttf has shut down its fonts can no longer be closed, hence the check.
    if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

int TrueTypeFont::pixelSize(double fontSize) {
    // Tested first because lround has no defined result for NaN or infinity.
    if (!std::isfinite(fontSize)) return 1;
    // 0.4 rounds to 0 and is raised to 1, 12.5 gives 13, and 5000 is cut to 4096.
    return static_cast<int>(std::clamp(std::lround(fontSize), 1L, 4096L));
}

TTF_Font* TrueTypeFont::at(double fontSize) const {
    if (!font_) return nullptr;
    int px = pixelSize(fontSize);
    // The size is remembered only when the change succeeds, so a failed one is tried again on the
    // next call. Measuring and rendering both come through here, which keeps their sizes in step.
    if (px != size_ && TTF_SetFontSize(font_, px) == 0) size_ = px;
    return font_;
}

bool TrueTypeFont::hasGlyph(char32_t codePoint) const {
    return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codePoint)) != 0;
}

double TrueTypeFont::lineHeight(double fontSize) const {
    TTF_Font* f = at(fontSize);
    // Without a font the pixel size stands in, so lines still have a height.
    return f ? TTF_FontLineSkip(f) : pixelSize(fontSize);
}

double TrueTypeFont::measure(std::u32string_view run, double fontSize) const {
    TTF_Font* f = at(fontSize);
    if (!f || run.empty()) return 0;
    int w = 0, h = 0;
    // A run that cannot be measured counts as zero width.
    if (TTF_SizeUTF8(f, encodeUtf8(run).c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<vector::Bitmap> TrueTypeFont::render(std::u32string_view line, double fontSize) const {
    TTF_Font* f = at(fontSize);
    if (!f || line.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, encodeUtf8(line).c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    auto bitmap = vector::Bitmap::fromSurface(s);
    SDL_FreeSurface(s);
    return bitmap;
}

}  // namespace platform::display
