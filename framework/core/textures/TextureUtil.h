#pragma once
// TextureUtil: the one drawing rule every texture loader shares. A source (an
// artwork symbol, drawn from a fresh instance, or a bitmap) of an unscaled size
// w x h (design units for a symbol, pixels for a bitmap) is drawn as follows:
//   - with autoScale, a layout context or a canvas: at the scale s (the root's
//     texture scale with autoScale, else 1) into a canvas of ceil(w·s) x ceil(h·s)
//     pixels, every pixel transparent white, or into the given canvas (which
//     keeps its size), with the source's origin at the position (default 0, 0).
//     A layout context crops the drawing to the stage's aspect ratio: the
//     translation becomes the context's texture rectangle's (x, y) and the
//     drawing is clipped to its width x height;
//   - else a bitmap source is returned itself, not copied;
//   - else a symbol is drawn untransformed into floor(w) x floor(h) pixels.
// Drawing is smoothed and OVER what the canvas holds. A size that no bitmap
// can have (under 1, above 16384, not finite), or an unset texture scale
// (the root has not started), makes nothing: the result is null and one error
// line is logged.
//   auto bmp = TextureUtil::createBitmapData(&textures::game::Cloud1, 443.003, 104.542);
#include <memory>
#include <optional>
#include <variant>

#include "framework/core/textures/TextureKey.h"
#include "platform/display/Point.h"
#include "platform/display/Texture.h"
#include "platform/vector/Bitmap.h"

namespace emberlith::core::layouts {
class LayoutContext;
}

namespace emberlith::core::textures {

using platform::vector::Bitmap;

struct BitmapDataOptions {
    bool autoScale = true;
    const layouts::LayoutContext* layoutContext = nullptr;  // not kept
    std::shared_ptr<Bitmap> canvas{};
    std::optional<platform::display::Point> position{};
};

class TextureUtil {
public:
    using Drawable = std::variant<SymbolClass, std::shared_ptr<Bitmap>>;

    static std::shared_ptr<Bitmap> createBitmapData(const Drawable& source, double w, double h,
                                                    const BitmapDataOptions& options = {});

    // A texture made from a bitmap, as every loader makes them: the mipmap flag,
    // not for rendering into, the root's content scale.
    static std::shared_ptr<platform::display::Texture> newTexture(const Bitmap& bitmap, bool mipmaps);
    // Fills a filed texture anew in place: its storage is re-created in the
    // current context (at the bitmap's size and the current content scale
    // when the scales changed since it was made) and the bitmap uploaded.
    static void restoreTexture(platform::display::Texture& texture, const Bitmap& bitmap);

    // The root's scales (Emberlith): NaN while there is no started root.
    static double textureScale();
    static double contentScale();
};

}  // namespace emberlith::core::textures
