#pragma once
// A text in a box: width x height in local units, which writing width or
// height changes (never the scale). The text is laid out in the named font
// (see TextLayout.h for wrapping, alignment and auto-scaling) and tinted by
// color. A name registered with registerBitmapFont draws with that bitmap
// font; every other name, the default "Verdana" included, draws with the
// TrueType fallback (DejaVu Sans, its bold face when bold is set), rendered
// per line at its size on the screen (the font size times the vertical scale
// the field is drawn at, so text under a scaled parent stays sharp) and
// cached until the text or that pixel size changes. bold has no
// effect on bitmap fonts. Characters the font lacks are skipped and logged
// once per font and character.
//
// The setters are cheap: layout is redone at the next render or text query.
// The bounds and the hit area are the box.
//   auto label = std::make_shared<TextField>(TextFieldOptions{
//       .width = 200, .height = 40, .text = "x 07", .fontName = "Gabriela", .fontSize = 30});
//   label->setHAlign("right");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform::display {

struct TextFieldOptions {
    double width = 0;
    double height = 0;
    std::string text = "";
    std::string fontName = "Verdana";
    double fontSize = 12;
    uint32_t color = 0;  // 0xRRGGBB
    bool bold = false;
};

class TextField : public DisplayObject {
public:
    // Registers a font under a name (its face when empty), replacing a font of
    // that name; text fields pick it up at their next layout.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name = "");
    static void unregisterBitmapFont(const std::string& name);
    // Null when no bitmap font has the name.
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);

    explicit TextField(const TextFieldOptions& options = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool bold() const { return bold_; }
    void setBold(bool bold);
    // "left", "center" (default) or "right"; anything else reads as "center".
    const std::string& hAlign() const { return hAlign_; }
    void setHAlign(std::string align);
    // "top", "center" (default) or "bottom"; anything else reads as "center".
    const std::string& vAlign() const { return vAlign_; }
    void setVAlign(std::string align);
    // Shrinks the font size until the text fits the box (default false).
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);

    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double width, double height);
    void setWidth(double v) override { setBoxSize(v, boxHeight_); }
    void setHeight(double v) override { setBoxSize(boxWidth_, v); }

    // The current layout (redone first when something changed).
    const TextLayout& textLayout();
    // The drawn lines' area in local units.
    Rect textBounds() { return textLayout().bounds(); }

    void render(Painter& painter, double parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }

private:
    struct Piece {
        std::shared_ptr<Texture> owned;  // a rendered TrueType line
        const Texture* texture;
        Rect rect;
        bool madeWithDevice;  // rendered lines only
        bool hadStorage;
    };
    void invalidate() { dirty_ = true; }
    void relayout();
    // Renders the TrueType lines for a vertical screen scale.
    void rasterLines(double screenScale);
    bool piecesLost() const;

    std::string text_;
    std::string fontName_;
    double fontSize_;
    uint32_t color_;
    bool bold_;
    std::string hAlign_ = "center";
    std::string vAlign_ = "center";
    bool autoScale_ = false;
    double boxWidth_;
    double boxHeight_;

    bool dirty_ = true;
    unsigned fontGeneration_ = 0;
    std::shared_ptr<BitmapFont> bitmapFont_;  // the font the layout used, kept alive with its glyphs
    TextLayout layout_;
    std::vector<Piece> pieces_;
    int rasterPixelSize_ = 0;  // the TrueType lines' pixel size; 0: not rendered since the layout
};

}  // namespace platform::display
