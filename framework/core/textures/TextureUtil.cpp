/*
 * Draws artwork on the CPU and moves the pixels to GPU textures as two separate steps.
 * createBitmapData uses the texture scale to choose the pixel size, while newTexture and
 * restoreTexture label the uploaded pixels with the content scale. Both scales are read from the
 * current root on each call and nothing is cached, so a changed scale takes effect at the next
 * draw or restore.
 */
#include "framework/core/textures/TextureUtil.h"

#include <cmath>

#include "framework/core/Emberlith.h"
#include "framework/core/layouts/LayoutContext.h"
#include "framework/core/utils/Log.h"
#include "platform/vector/Symbol.h"

namespace emberlith::core::textures {

using platform::display::Matrix;
using platform::display::Point;
using platform::display::Rect;
using platform::vector::DrawOptions;
using utils::Log;

namespace {

std::string nameOf(const TextureUtil::Drawable& source) {
    if (const auto* symbol = std::get_if<SymbolClass>(&source)) return std::string((*symbol)->qualifiedName);
    return "bitmap";
}

void draw(Bitmap& canvas, const TextureUtil::Drawable& source, const DrawOptions& options) {
    if (const auto* symbol = std::get_if<SymbolClass>(&source)) {
        platform::vector::drawSymbol(canvas, **symbol, options);
    } else if (const auto& bitmap = std::get<std::shared_ptr<Bitmap>>(source)) {
        canvas.drawBitmap(*bitmap, options);
    }
}

// A new transparent-white bitmap, or null (logged) when no bitmap can have the size.
std::shared_ptr<Bitmap> newCanvas(const TextureUtil::Drawable& source, double width, double height) {
    if (!Bitmap::isValidSize(width, height)) {
        Log::error("Texture of {0} x {1} pixels refused: {2}", width, height, nameOf(source));
        return nullptr;
    }
    return std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = width, .height = height});
}

}  // namespace

std::shared_ptr<Bitmap> TextureUtil::createBitmapData(const Drawable& source, double w, double h,
                                                      const BitmapDataOptions& options) {
    if (options.autoScale || options.layoutContext || options.canvas) {
        const double s = options.autoScale ? textureScale() : 1;
        // The negated comparison also catches NaN, which textureScale() gives without a root;
        // infinity passes it and needs the second test.
        if (!(s > 0) || !std::isfinite(s)) {
            Log::error("Texture scale is not set; nothing drawn: {0}", nameOf(source));
            return nullptr;
        }
        // Rounding up keeps a partly covered last column or row: w 443.003 at s 0.5 is 221.5015,
        // so 222 pixels.
        const double width = std::ceil(w * s), height = std::ceil(h * s);
        std::shared_ptr<Bitmap> canvas = options.canvas ? options.canvas : newCanvas(source, width, height);
        if (!canvas) return nullptr;
        const Point at = options.position.value_or(Point{});
        DrawOptions drawing{.matrix = Matrix{s, 0, 0, s, at.x, at.y}, .smoothing = true};
        if (options.layoutContext) {
            const Rect crop = options.layoutContext->getTextureRect(width, height);
            // Replaces the translation taken from options.position, so a position has no effect
            // together with a layout context; the scale s stays.
            drawing.matrix.tx = crop.x;
            drawing.matrix.ty = crop.y;
            drawing.clip = Rect{0, 0, crop.width, crop.height};
        }
        draw(*canvas, source, drawing);
        return canvas;
    }
    // The caller shares this bitmap with the source, so disposing the result disposes the source
    // too; w and h are not looked at.
    if (const auto* bitmap = std::get_if<std::shared_ptr<Bitmap>>(&source)) return *bitmap;
    // Rounds down here, unlike the scaled path: 443.003 x 104.542 gives 443 x 104.
    auto canvas = newCanvas(source, std::floor(w), std::floor(h));
    if (canvas) draw(*canvas, source, {.smoothing = true});
    return canvas;
}

std::shared_ptr<platform::display::Texture> TextureUtil::newTexture(const Bitmap& bitmap, bool mipmaps) {
    return platform::display::Texture::fromBitmap(
        bitmap, {.mipmaps = mipmaps, .forRenderTarget = false, .scale = contentScale()});
}

void TextureUtil::restoreTexture(platform::display::Texture& texture, const Bitmap& bitmap) {
    const double scale = contentScale();
    // A NaN content scale fails scale > 0, so without a root a bitmap of unchanged size does not
    // cause a resize.
    if (bitmap.width() != texture.nativeWidth() || bitmap.height() != texture.nativeHeight() ||
        (scale > 0 && scale != texture.scale())) {
        texture.resizeStorage(bitmap.width(), bitmap.height(), scale);
    } else {
        texture.disposeStorage();
    }
    texture.upload(bitmap);
}

double TextureUtil::textureScale() {
    const Emberlith* root = Emberlith::current();
    return root ? root->_textureScale : NAN;
}

double TextureUtil::contentScale() {
    const Emberlith* root = Emberlith::current();
    return root ? root->contentScale() : NAN;
}

}  // namespace emberlith::core::textures
