#pragma once
// A bitmap on the CPU: width x height pixels of 32-bit ARGB.
//
// Two pixel kinds share the class. A bitmap made with the constructor is a
// drawing surface: cairo ARGB32, premultiplied, which symbols and bitmaps are
// drawn into through beginDraw()/drawBitmap(). A decoded image
// (fromStraightArgb, fromSurface) keeps straight alpha, so an image uploaded
// unscaled reaches the GPU unchanged; drawing into it converts it to the
// premultiplied kind first. pixel() reads straight ARGB either way, and
// alpha-0 pixels read 0x00FFFFFF ("transparent white").
//
// Sizes under 1, not finite or above 16384 throw std::invalid_argument
// ("Bitmap size"); loaders check isValidSize() first and skip what it refuses.
// dispose() frees the pixels at once; using a disposed bitmap throws
// std::logic_error("Bitmap disposed").
//   Bitmap bmp({.width = 64, .height = 64});
//   auto cr = bmp.beginDraw({.matrix = Matrix::scaling(0.5, 0.5)});
//   cairo_rectangle(cr.get(), 0, 0, 10, 10); cairo_fill(cr.get());
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"

struct SDL_Surface;

namespace platform::vector {

struct BitmapOptions {
    double width = 0;            // pixels; truncated to a whole number once checked
    double height = 0;           // pixels
    bool transparent = true;     // false: every pixel is opaque
    uint32_t fill = 0x00FFFFFF;  // straight ARGB
};

// How a drawing lands in a bitmap: the clip is in the bitmap's pixels (applied
// before the matrix, always within the bitmap); the matrix maps the source's
// coordinates into the bitmap's; without smoothing, edges are not antialiased
// and scaled bitmaps are sampled nearest.
struct DrawOptions {
    display::Matrix matrix{};
    std::optional<display::Rect> clip{};
    bool smoothing = true;
};

struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

class Bitmap {
public:
    static constexpr int kMaxSize = 16384;
    static bool isValidSize(double width, double height);

    explicit Bitmap(const BitmapOptions& options);
    // A decoded image with straight-alpha pixels (0xAARRGGBB, row by row).
    static std::shared_ptr<Bitmap> fromStraightArgb(int width, int height, std::vector<uint32_t> pixels);
    // A straight-alpha copy of an SDL surface of any format; null when the
    // surface is null, of a refused size or cannot be converted.
    static std::shared_ptr<Bitmap> fromSurface(SDL_Surface* surface);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool isPremultiplied() const { return premultiplied_; }
    bool isDisposed() const { return !pixels_; }

    // Straight ARGB of one pixel; throws std::out_of_range("Bitmap pixel")
    // outside the bitmap.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t straightArgb);
    // Fills a rectangle (clipped to the bitmap) with a straight ARGB colour,
    // replacing what was there.
    void fillRect(const display::Rect& rect, uint32_t straightArgb);

    // Writes the pixels as straight ARGB rows of `pitchBytes` each: premultiplied
    // pixels are converted and alpha-0 pixels become 0x00FFFFFF; straight ones
    // are copied unchanged. This is what textures upload.
    void copyStraightArgb(uint32_t* out, int pitchBytes) const;

    // The cairo surface over the pixels (owned by the bitmap, valid until
    // dispose()). A straight bitmap is converted to premultiplied first.
    cairo_surface_t* cairoSurface();
    // A fresh cairo context on the surface, clipped and transformed as the
    // options say, with the antialias mode of the smoothing flag. Drawing is
    // OVER what the bitmap holds.
    CairoContext beginDraw(const DrawOptions& options = {});
    // Draws `source` through the options (filter GOOD, or NEAREST without
    // smoothing).
    void drawBitmap(const Bitmap& source, const DrawOptions& options = {});

    // Writes the pixels (straight alpha) as a PNG file; false on failure.
    bool writePng(const std::string& path) const;

    void dispose();

    // Bitmaps alive in the process (not yet disposed), for leak checks.
    static int liveCount();

private:
    Bitmap(int width, int height, bool transparent, bool premultiplied);
    void requireLive() const;
    void flushCairo() const;
    void touched();
    void premultiplyInPlace();

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    bool premultiplied_ = true;
    std::unique_ptr<uint32_t[]> pixels_;
    cairo_surface_t* surface_ = nullptr;  // owned; over pixels_
};

}  // namespace platform::vector
