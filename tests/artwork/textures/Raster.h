#pragma once
// Test helper: a symbol drawn through platform::vector::drawSymbol at a scale,
// with a transparent margin around its box, read back as straight ARGB.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/vector/Bitmap.h"
#include "platform/vector/Symbol.h"

namespace artwork_test {

struct Raster {
    int width = 0, height = 0;
    int margin = 0;
    int boxWidth = 0, boxHeight = 0;  // the view box in pixels, raised to whole pixels
    std::vector<uint32_t> pixels;     // straight ARGB, row by row

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    // Coordinates relative to the box's top-left pixel.
    int boxAlpha(int x, int y) const { return alpha(x + margin, y + margin); }
    bool insideBox(int x, int y) const {
        return x >= margin && y >= margin && x < margin + boxWidth && y < margin + boxHeight;
    }
};

inline Raster render(const platform::vector::SymbolInfo& symbol, double scale, int margin = 0) {
    Raster r;
    r.margin = margin;
    r.boxWidth = static_cast<int>(std::ceil(symbol.viewWidth * scale));
    r.boxHeight = static_cast<int>(std::ceil(symbol.viewHeight * scale));
    r.width = r.boxWidth + 2 * margin;
    r.height = r.boxHeight + 2 * margin;
    platform::vector::Bitmap bitmap({.width = double(r.width), .height = double(r.height)});
    platform::vector::drawSymbol(
        bitmap, symbol,
        {.matrix = platform::display::Matrix{scale, 0, 0, scale, double(margin), double(margin)}});
    r.pixels.resize(static_cast<size_t>(r.width) * r.height);
    bitmap.copyStraightArgb(r.pixels.data(), r.width * 4);
    return r;
}

}  // namespace artwork_test
