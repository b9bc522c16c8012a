#include "platform/vector/classic/SymbolView.h"

#include <algorithm>
#include <cmath>

#include "platform/vector/Bitmap.h"
#include "platform/vector/Symbol.h"
#include "platform/vector/classic/Painter.h"

namespace platform::vector::classic {

namespace {
// Rounded up, with a little room so an exact size is not pushed up by
// rounding noise; sizes beyond any bitmap (or NaN) stay out of int's range.
int pixels(double v) {
    if (!(v > 0)) return 0;
    return static_cast<int>(std::min(std::ceil(v - 1e-9), double(Bitmap::kMaxSize) + 1));
}
}  // namespace

SymbolView::SymbolView(const SymbolInfo& info) : info_(&info) {}

bool SymbolView::rasterize(int width, int height, double sx, double sy) {
    ++rasterizations_;
    raster_.reset();
    rasterWidth_ = width;
    rasterHeight_ = height;
    rasterScaleX_ = sx;
    rasterScaleY_ = sy;
    if (!Bitmap::isValidSize(width, height)) return false;
    Bitmap bitmap({.width = double(width), .height = double(height)});
    if (!drawSymbol(bitmap, *info_, {.matrix = display::Matrix::scaling(sx, sy)})) {
        broken_ = true;
        return false;
    }
    raster_ = display::Texture::fromBitmap(bitmap);
    return true;
}

void SymbolView::render(Painter& painter, double parentAlpha) {
    if (broken_ || !(info_->viewWidth > 0) || !(info_->viewHeight > 0)) return;
    const display::Matrix& m = painter.matrix();
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const int w = pixels(info_->viewWidth * sx), h = pixels(info_->viewHeight * sy);
    if (w < 1 || h < 1) return;
    bool stale = w != rasterWidth_ || h != rasterHeight_ || (raster_ && !raster_->hasStorage());
    if (stale && !rasterize(w, h, sx, sy)) return;
    if (!raster_) return;
    // One raster pixel per screen pixel: the raster holds the drawing at its
    // scale from the top-left corner, its last row and column partly covered.
    painter.drawTexture(*raster_, {0, 0, w / rasterScaleX_, h / rasterScaleY_}, 0xFFFFFF,
                        parentAlpha * alpha());
}

}  // namespace platform::vector::classic
