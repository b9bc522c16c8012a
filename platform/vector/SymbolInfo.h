#pragma once
// The descriptor of one artwork symbol: its names, its design view size and
// its drawing, an SVG document embedded in the program (so describing or
// drawing a symbol reads no file). Descriptors are generated, one constant
// per symbol, and never copied: a symbol's identity is the descriptor's
// address (`SymbolClass`), which texture bundles use as the key of its
// texture, while atlas entries use `shortName`. Drawing instances are made
// from a descriptor by `Symbol` (Symbol.h).
#include <string_view>

namespace platform::vector {

struct SymbolInfo {
    constexpr SymbolInfo(std::string_view qualifiedName, std::string_view shortName, double viewWidth,
                         double viewHeight, std::string_view svg)
        : qualifiedName(qualifiedName),
          shortName(shortName),
          viewWidth(viewWidth),
          viewHeight(viewHeight),
          svg(svg) {}
    SymbolInfo(const SymbolInfo&) = delete;
    SymbolInfo& operator=(const SymbolInfo&) = delete;

    // Package, "::", class name: "textures.buttons::CloseUpButton".
    const std::string_view qualifiedName;
    // The class name alone, unique among all symbols: "CloseUpButton".
    const std::string_view shortName;
    // Design view size in units of the 768 x 1024 design canvas.
    const double viewWidth;
    const double viewHeight;
    // The SVG document; empty while the symbol has no drawing yet.
    const std::string_view svg;
};

// A symbol "class": compared and hashed by address.
using SymbolClass = const SymbolInfo*;

}  // namespace platform::vector
