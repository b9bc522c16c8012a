#pragma once
// A drawable instance of an artwork symbol: constructing one parses the
// symbol's embedded SVG document afresh (librsvg), so two instances never
// share state and an instance keeps nothing from one drawing to the next.
// A symbol without a drawing, or whose document does not parse, logs one
// line when constructed and then draws nothing. drawSymbol() is the usual
// way in: a fresh instance per drawing, into a bitmap.
//   drawSymbol(bitmap, textures::buttons::CloseUpButton,
//              {.matrix = display::Matrix{s, 0, 0, s, tx, ty}});
#include <cairo.h>

#include "platform/vector/Bitmap.h"
#include "platform/vector/SymbolInfo.h"

typedef struct _RsvgHandle RsvgHandle;

namespace platform::vector {

class Symbol {
public:
    explicit Symbol(const SymbolInfo& info);
    ~Symbol();
    Symbol(Symbol&& other) noexcept;
    Symbol& operator=(Symbol&& other) noexcept;
    Symbol(const Symbol&) = delete;
    Symbol& operator=(const Symbol&) = delete;

    const SymbolInfo& info() const { return *info_; }
    double viewWidth() const { return info_->viewWidth; }
    double viewHeight() const { return info_->viewHeight; }
    // False when the document is missing or did not parse.
    bool valid() const { return handle_ != nullptr; }

    // Draws the view box (0, 0)-(viewWidth, viewHeight) onto (0, 0)-(viewWidth,
    // viewHeight) of cr's current user space, over what the target holds. With
    // cr's antialiasing off, shapes get hard edges too. Leaves cr's state as it
    // was. False when nothing can be drawn.
    bool render(cairo_t* cr);

private:
    const SymbolInfo* info_;
    RsvgHandle* handle_ = nullptr;
    bool crisp_ = false;  // the hard-edge style sheet is set on handle_
};

// Draws a fresh instance of `symbol` into `target` through the options: design
// point p lands at options.matrix applied to p (scale, then translation),
// within the clip, antialiased only with smoothing, OVER what the bitmap
// holds. A missing or unparsable drawing logs, draws nothing and returns false.
bool drawSymbol(Bitmap& target, const SymbolInfo& symbol, const DrawOptions& options = {});

}  // namespace platform::vector
