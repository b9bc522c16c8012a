/*
 * Holds 32-bit ARGB pixels in one buffer that both direct pixel code and cairo write to. The
 * pixels are either straight or premultiplied, as premultiplied_ tells; those built from a surface
 * or a straight array start straight and are converted in place when cairo first needs to draw on
 * them. The cairo surface wraps the same memory, so direct access calls flushCairo() first and,
 * after fillRect() has written, touched(). dispose() frees the pixels early, and later pixel
 * access or drawing throws std::logic_error.
 */
#include "platform/vector/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/vector/Pixels.h"

namespace platform::vector {

namespace {
// Counts bitmaps that still hold pixels, so a disposed one no longer counts even while its object
// lives.
int& liveBitmaps() {
    static int n = 0;
    return n;
}
}  // namespace

bool Bitmap::isValidSize(double width, double height) {
    auto ok = [](double v) { return std::isfinite(v) && v >= 1 && v <= kMaxSize; };
    return ok(width) && ok(height);
}

// Does not check the size; fromStraightArgb() and fromSurface() do so before they call it.
Bitmap::Bitmap(int width, int height, bool transparent, bool premultiplied)
    : width_(width), height_(height), transparent_(transparent), premultiplied_(premultiplied) {
    pixels_ = std::make_unique<uint32_t[]>(static_cast<size_t>(width) * static_cast<size_t>(height));
    ++liveBitmaps();
}

Bitmap::Bitmap(const BitmapOptions& options) {
    if (!isValidSize(options.width, options.height)) throw std::invalid_argument("Bitmap size");
    // A fractional size passes the check and is cut here: 10.7 gives 10 pixels.
    width_ = static_cast<int>(options.width);
    height_ = static_cast<int>(options.height);
    transparent_ = options.transparent;
    premultiplied_ = true;
    // Filled below: no zeroing first.
    pixels_ = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(width_) *
                                                         static_cast<size_t>(height_));
    ++liveBitmaps();
    // An opaque bitmap ignores the alpha it is given: fill 0x00336699 becomes 0xFF336699.
    uint32_t fill = transparent_ ? options.fill : (options.fill | 0xFF000000u);
    std::fill_n(pixels_.get(), static_cast<size_t>(width_) * height_, pixels::premultiply(fill));
}

std::shared_ptr<Bitmap> Bitmap::fromStraightArgb(int width, int height, std::vector<uint32_t> pixels) {
    if (!isValidSize(width, height) || pixels.size() != static_cast<size_t>(width) * height)
        throw std::invalid_argument("Bitmap size");
    std::shared_ptr<Bitmap> bmp(new Bitmap(width, height, true, false));
    std::copy(pixels.begin(), pixels.end(), bmp->pixels_.get());
    return bmp;
}

std::shared_ptr<Bitmap> Bitmap::fromSurface(SDL_Surface* surface) {
    if (!surface || !isValidSize(surface->w, surface->h)) return nullptr;
    // The conversion makes a new surface, the one freed below; the caller keeps ownership of the
    // one passed in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    std::shared_ptr<Bitmap> bmp(new Bitmap(argb->w, argb->h, true, false));
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the rows of
    // pixels_ have no padding.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(bmp->pixels_.get() + static_cast<size_t>(y) * argb->w,
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return bmp;
}

Bitmap::~Bitmap() {
    dispose();
}

// May be called repeatedly, and the destructor calls it too; the check on pixels_ lowers the live
// count just once. The surface goes before the pixels it points into. A context from beginDraw()
// must be gone by then, since it keeps the cairo surface alive but not the pixel memory.
void Bitmap::dispose() {
    if (surface_) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    if (pixels_) {
        pixels_.reset();
        --liveBitmaps();
    }
}

int Bitmap::liveCount() {
    return liveBitmaps();
}

void Bitmap::requireLive() const {
    if (!pixels_) throw std::logic_error("Bitmap disposed");
}

void Bitmap::flushCairo() const {
    if (surface_) cairo_surface_flush(surface_);
}

void Bitmap::touched() {
    if (surface_) cairo_surface_mark_dirty(surface_);
}

uint32_t Bitmap::pixel(int x, int y) const {
    requireLive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Bitmap pixel");
    flushCairo();
    uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    // Callers get straight ARGB in either storage form. Premultiplied storage rounds the colour
    // channels, so a translucent colour may not read back exactly as it was set.
    return premultiplied_ ? pixels::unpremultiply(p) : pixels::normalizeStraight(p);
}

void Bitmap::setPixel(int x, int y, uint32_t straightArgb) {
    // Going through fillRect() means that a position outside the bitmap is clipped to nothing,
    // where pixel() would throw.
    fillRect({double(x), double(y), 1, 1}, straightArgb);
}

void Bitmap::fillRect(const display::Rect& rect, uint32_t straightArgb) {
    requireLive();
    if (!transparent_) straightArgb |= 0xFF000000u;
    uint32_t value = premultiplied_ ? pixels::premultiply(straightArgb) : straightArgb;
    // Both edges are rounded down and then limited to the bitmap. On a bitmap 10 wide, x 1.5 with
    // width 2 runs from 1.5 to 3.5 and fills columns 1 and 2; x 8 with width 5 stops at column 9.
    auto clampTo = [](double v, int hi) {
        return static_cast<int>(std::clamp(std::floor(v), 0.0, double(hi)));
    };
    int x0 = clampTo(rect.x, width_), x1 = clampTo(rect.right(), width_);
    int y0 = clampTo(rect.y, height_), y1 = clampTo(rect.bottom(), height_);
    // Drawing that cairo still holds back must reach the memory before this write, or it could
    // land on top of it later.
    flushCairo();
    for (int y = y0; y < y1; ++y)
        std::fill(pixels_.get() + static_cast<size_t>(y) * width_ + x0,
                  pixels_.get() + static_cast<size_t>(y) * width_ + x1, value);
    touched();
}

void Bitmap::copyStraightArgb(uint32_t* out, int pitchBytes) const {
    requireLive();
    flushCairo();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = pixels_.get() + static_cast<size_t>(y) * width_;
        // The pitch counts bytes, not pixels; when it exceeds width * 4, the bytes between rows
        // are left untouched.
        auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                static_cast<size_t>(y) * pitchBytes);
        if (premultiplied_)
            for (int x = 0; x < width_; ++x) dst[x] = pixels::unpremultiply(src[x]);
        else
            std::memcpy(dst, src, static_cast<size_t>(width_) * 4);
    }
}

// Must run only on straight pixels: a second pass would scale the colours by alpha again and
// darken them. cairoSurface() checks premultiplied_ for this reason.
void Bitmap::premultiplyInPlace() {
    size_t n = static_cast<size_t>(width_) * height_;
    for (size_t i = 0; i < n; ++i) pixels_[i] = pixels::premultiply(pixels_[i]);
    premultiplied_ = true;
}

bool Bitmap::writePng(const std::string& path) const {
    requireLive();
    std::vector<uint32_t> px(static_cast<size_t>(width_) * height_);
    copyStraightArgb(px.data(), width_ * 4);
    // The SDL surface borrows px instead of copying it, so px has to outlive the save.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), width_, height_, 32, width_ * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The bitmap keeps ownership of the returned surface, which is created on first use and then
// reused until dispose(). Asking for it switches a straight bitmap to premultiplied storage for
// good, even if nothing is drawn.
cairo_surface_t* Bitmap::cairoSurface() {
    requireLive();
    if (!premultiplied_) premultiplyInPlace();
    if (!surface_) {
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.get()),
                                                       CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    }
    return surface_;
}

CairoContext Bitmap::beginDraw(const DrawOptions& options) {
    CairoContext cr(cairo_create(cairoSurface()));
    if (options.clip) {
        // The clip is set before the matrix is applied, so it is in bitmap pixels and does not
        // move or scale with options.matrix.
        display::Rect clip = options.clip->intersection({0, 0, double(width_), double(height_)});
        cairo_rectangle(cr.get(), clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr.get());
    }
    const auto& m = options.matrix;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr.get(), &cm);
    cairo_set_antialias(cr.get(), options.smoothing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    return cr;
}

void Bitmap::drawBitmap(const Bitmap& source, const DrawOptions& options) {
    source.requireLive();
    source.flushCairo();
    // cairo reads premultiplied pixels; a straight source is converted into a
    // scratch copy so the source itself stays as it is.
    std::unique_ptr<uint32_t[]> scratch;
    const uint32_t* data = source.pixels_.get();
    if (!source.premultiplied_) {
        size_t n = static_cast<size_t>(source.width_) * source.height_;
        scratch = std::make_unique<uint32_t[]>(n);
        for (size_t i = 0; i < n; ++i) scratch[i] = pixels::premultiply(data[i]);
        data = scratch.get();
    }
    // A temporary surface over the source's pixels leaves the source's own surface_ alone. The
    // const_cast is needed for cairo's signature; this surface is only read from.
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data)), CAIRO_FORMAT_ARGB32, source.width_,
        source.height_, source.width_ * 4);
    {
        // The block ends the context, and with it the pattern's reference to src, before src is
        // destroyed. The destroy below then drops the last reference while scratch still exists.
        CairoContext cr = beginDraw(options);
        cairo_set_source_surface(cr.get(), src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()),
                                 options.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(cr.get());
    }
    cairo_surface_destroy(src);
    flushCairo();
}

}  // namespace platform::vector
