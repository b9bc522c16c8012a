/*
 * Draws text from a cached layout, with bitmap glyphs or rendered TrueType lines. Setters that
 * affect the layout mark it stale, and textLayout rebuilds it when that mark is set or the fonts
 * have changed. For a bitmap font relayout also places the glyphs; TrueType lines wait for render,
 * which knows the scale on the screen. Both end up as pieces, which render draws in order.
 */
#include "platform/display/TextField.h"

#include <cmath>
#include <map>

#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/TrueTypeFont.h"
#include "platform/display/Utf8.h"

namespace platform::display {

namespace {
// The generation goes up with every change to the map, which is how existing fields notice that
// their font was replaced or removed.
struct Registry {
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    unsigned generation = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}
// One sum stands for both counters. This relies on neither going down, or two opposite changes
// could cancel out and leave a stale layout.
unsigned fontGeneration() {
    return registry().generation + TrueTypeFont::fallbackGeneration();
}

HAlign hAlignOf(const std::string& s) {
    return s == "left" ? HAlign::Left : s == "right" ? HAlign::Right : HAlign::Center;
}
VAlign vAlignOf(const std::string& s) {
    return s == "top" ? VAlign::Top : s == "bottom" ? VAlign::Bottom : VAlign::Center;
}
}  // namespace

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name) {
    if (!font) return;
    // The face is read before the font is moved into the map.
    if (name.empty()) name = font->face();
    registry().fonts[name] = std::move(font);
    ++registry().generation;
}

void TextField::unregisterBitmapFont(const std::string& name) {
    // An unknown name leaves the generation alone, so no field is laid out again for nothing.
    if (registry().fonts.erase(name)) ++registry().generation;
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    auto it = registry().fonts.find(name);
    return it == registry().fonts.end() ? nullptr : it->second;
}

TextField::TextField(const TextFieldOptions& o)
    : text_(o.text),
      fontName_(o.fontName),
      fontSize_(o.fontSize),
      color_(o.color & 0xFFFFFF),
      bold_(o.bold),
      boxWidth_(o.width),
      boxHeight_(o.height) {}

void TextField::setText(std::string text) {
    // An equal value keeps the layout and the rendered lines; the other layout setters do the
    // same.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFontName(std::string name) {
    if (name == fontName_) return;
    fontName_ = std::move(name);
    invalidate();
}

void TextField::setFontSize(double size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    invalidate();
}

void TextField::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    invalidate();
}

void TextField::setHAlign(std::string align) {
    if (align == hAlign_) return;
    hAlign_ = std::move(align);
    invalidate();
}

void TextField::setVAlign(std::string align) {
    if (align == vAlign_) return;
    vAlign_ = std::move(align);
    invalidate();
}

void TextField::setAutoScale(bool on) {
    if (on == autoScale_) return;
    autoScale_ = on;
    invalidate();
}

void TextField::setBoxSize(double width, double height) {
    if (width == boxWidth_ && height == boxHeight_) return;
    boxWidth_ = width;
    boxHeight_ = height;
    invalidate();
}

const TextLayout& TextField::textLayout() {
    if (dirty_ || fontGeneration_ != fontGeneration()) relayout();
    return layout_;
}

namespace {
bool deviceUsable() {
    RenderDevice* d = RenderDevice::current();
    return d && !d->isLost();
}
}  // namespace

bool TextField::piecesLost() const {
    // Rendered lines are drawn again after a context loss freed their
    // storage, or once a device exists when they were made without one.
    for (const Piece& p : pieces_) {
        if (!p.owned) continue;
        // A line made with a device counts as lost only if it once had storage. One that got none,
        // for example because it was too large, is not rendered again at every draw.
        if (p.madeWithDevice ? p.hadStorage && !p.owned->hasStorage() : deviceUsable()) return true;
    }
    return false;
}

void TextField::relayout() {
    dirty_ = false;
    fontGeneration_ = fontGeneration();
    // Bitmap pieces point at glyph textures without owning them, so they go before bitmapFont_ may
    // drop the last reference to the old font.
    pieces_.clear();
    rasterPixelSize_ = 0;
    bitmapFont_ = getBitmapFont(fontName_);
    const Font& font = bitmapFont_ ? static_cast<const Font&>(*bitmapFont_) : TrueTypeFont::fallback(bold_);

    TextLayoutOptions options{.width = boxWidth_,
                              .height = boxHeight_,
                              .fontSize = fontSize_,
                              .autoScale = autoScale_,
                              .hAlign = hAlignOf(hAlign_),
                              .vAlign = vAlignOf(vAlign_)};
    // Characters are filtered before measuring, so the skipped ones take no room in the wrapping.
    layout_ = layoutText(font.keepDrawable(decodeUtf8(text_)), font, options);

    if (bitmapFont_) {
        std::vector<BitmapFont::Quad> quads;
        for (const TextLine& line : layout_.lines)
            bitmapFont_->placeGlyphs(line.text, line.x, line.y, layout_.fontSize, quads);
        pieces_.reserve(quads.size());
        for (const auto& q : quads) pieces_.push_back({nullptr, q.texture, q.rect, false, false});
    }
}

// With font size 12 and scale 2, lines are rendered at 24, and a texture 48 pixels wide measures
// 24 local units.
void TextField::rasterLines(double screenScale) {
    pieces_.clear();
    rasterPixelSize_ = TrueTypeFont::pixelSize(layout_.fontSize * screenScale);
    const TrueTypeFont& ttf = TrueTypeFont::fallback(bold_);
    for (const TextLine& line : layout_.lines) {
        auto bitmap = ttf.render(line.text, layout_.fontSize * screenScale);
        if (!bitmap) continue;
        // Read before the texture is created, so that piecesLost can tell a missing device from a
        // failed creation.
        bool withDevice = deviceUsable();
        // Pixels per local unit: the raster maps one to one onto the screen.
        auto texture = Texture::fromBitmap(*bitmap, {.scale = screenScale});
        Rect rect{line.x, line.y, texture->width(), texture->height()};
        pieces_.push_back({texture, texture.get(), rect, withDevice, texture->hasStorage()});
    }
}

void TextField::render(Painter& painter, double parentAlpha) {
    // Must come first: it may change bitmapFont_, the pieces and the font size used below.
    textLayout();
    if (!bitmapFont_) {
        const Matrix& m = painter.matrix();
        // The length of the transformed y axis, so rotation does not change it: c = 0, d = 2 and c
        // = -2, d = 0 both give 2.
        const double screenScale = std::hypot(m.c, m.d);
        if (!(screenScale > 0) || !std::isfinite(screenScale)) return;  // nothing shows
        // Comparing pixel sizes instead of scales keeps the cached lines while a scale change is
        // too small to alter the pixel size.
        if (TrueTypeFont::pixelSize(layout_.fontSize * screenScale) != rasterPixelSize_ || piecesLost())
            rasterLines(screenScale);
    }
    double a = parentAlpha * alpha();
    // Colour and alpha are applied here, which is why setColor needs no new layout.
    for (const Piece& p : pieces_) painter.drawTexture(*p.texture, p.rect, color_, a);
}

}  // namespace platform::display
