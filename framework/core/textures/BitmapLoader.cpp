/*
 * Loads one image file and draws it, scaled if asked, into a bitmap of its own or onto a canvas
 * lent by an atlas. load() stores the target, onImage() draws once the file is decoded, and
 * build() makes a texture from the result.
 */
#include "framework/core/textures/BitmapLoader.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/textures/TextureUtil.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Files.h"

namespace emberlith::core::textures {

using platform::vector::Bitmap;

// The layout context is kept as a member because onImage() passes a raw pointer to it later.
BitmapLoader::BitmapLoader(std::string id, std::string path, const DrawingOptions& options)
    : _id(std::move(id)),
      _path(std::move(path)),
      _autoScale(options.autoScale),
      _layoutContext(options.layoutContext()) {}

std::shared_ptr<async::Future> BitmapLoader::load(const LoadTarget& target) {
    // Must precede storing the target, since unload() clears canvas and position.
    unload();
    _canvas = target.canvas;
    _position = target.position;
    return _bitmapLoader.start(
        platform::runtime::Files::loadImage(_path), [this](std::shared_ptr<Bitmap> image) { onImage(image); },
        [this](const std::string& error) {
            utils::Log::error("Loading texture IO error: {0}", error);
            _bitmapLoader.finish();
        });
}

void BitmapLoader::onImage(const std::shared_ptr<Bitmap>& image) {
    _bitmapData = TextureUtil::createBitmapData(image, image->width(), image->height(),
                                                {.autoScale = _autoScale,
                                                 .layoutContext = _layoutContext.get(),
                                                 .canvas = _canvas,
                                                 .position = _position});
    // A redrawn image is not needed any more.
    if (_bitmapData != image) image->dispose();
    _bitmapLoader.finish();
}

void BitmapLoader::unload() {
    _bitmapLoader.cancel();
    // A lent canvas belongs to the atlas, so it is only forgotten here, not disposed.
    if (_bitmapData && _bitmapData != _canvas) _bitmapData->dispose();
    _bitmapData = nullptr;
    _canvas = nullptr;
    _position.reset();
}

std::shared_ptr<async::Future> BitmapLoader::build(TextureBundle& bundle) {
    // After a failed read there is no bitmap, and no texture is made.
    if (_bitmapData) bundle.createTextureFromBitmapData(_id, *_bitmapData);
    return nullptr;
}

}  // namespace emberlith::core::textures
