/*
 * Holds one drawing between load() and build(): load() draws the symbol at once, build() passes
 * the pixels to the bundle under the symbol's key, and unload() lets go of them.
 */
#include "framework/core/textures/VectartLoader.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/textures/TextureUtil.h"

namespace emberlith::core::textures {

VectartLoader::VectartLoader(SymbolClass source, const DrawingOptions& options)
    : _SourceClass(source),
      _autoScale(options.autoScale),
      _keepStageAspectRatio(options.keepStageAspectRatio),
      _layoutContext(options.layoutContext()) {}

std::shared_ptr<async::Future> VectartLoader::load(const LoadTarget& target) {
    unload();
    _bitmapData =
        TextureUtil::createBitmapData(_SourceClass, _SourceClass->viewWidth, _SourceClass->viewHeight,
                                      {.autoScale = _autoScale,
                                       .layoutContext = _layoutContext.get(),
                                       .canvas = target.canvas,
                                       .position = target.position});
    // createBitmapData returns a given canvas itself, so equal pointers mean the pixels belong to
    // the caller and unload() must not dispose them.
    ownsBitmap_ = _bitmapData && _bitmapData != target.canvas;
    return async::Future::nextFrame();
}

void VectartLoader::unload() {
    if (_bitmapData && ownsBitmap_) _bitmapData->dispose();
    _bitmapData = nullptr;
    ownsBitmap_ = false;
}

std::shared_ptr<async::Future> VectartLoader::build(TextureBundle& bundle) {
    // A refused drawing leaves no bitmap, and the key then gets no texture from this build.
    if (_bitmapData) bundle.createTextureFromBitmapData(_SourceClass, *_bitmapData);
    return nullptr;
}

}  // namespace emberlith::core::textures
