#pragma once
// A drawable instance of an artwork symbol: constructing one parses the
// symbol's embedded SVG document afresh (librsvg), so two instances never
// share state and an instance keeps nothing from one drawing to the next.
// A symbol without a drawing, or whose document does not parse, logs one
// line when constructed and then draws nothing.
//   platform::vector::Symbol symbol(textures::buttons::CloseUpButton);
//   symbol.render(cr);  // the view box lands on (0, 0)-(80, 80) of cr's user space
#include <cairo.h>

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
    // viewHeight) of cr's current user space, over what the target holds, with
    // cr's antialiasing. Leaves cr's state as it was. False when nothing can be
    // drawn.
    bool render(cairo_t* cr) const;

private:
    const SymbolInfo* info_;
    RsvgHandle* handle_ = nullptr;
};

}  // namespace platform::vector
