#pragma once
// VectartLoader: draws one artwork symbol into a bitmap, at the texture scale
// by default (see TextureUtil), and files it as the texture keyed by the
// symbol's class. The drawing happens synchronously inside load(), from a
// fresh instance of the symbol, so one green-thread task draws exactly one
// symbol; the returned future completes on the next frame, when the bundle
// uploads the bitmap. A bitmap of its own is freed by unload(); a canvas it
// was given belongs to the atlas that gave it.
#include <memory>

#include "framework/core/textures/DrawingOptions.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::textures {

class VectartLoader : public ITextureLoader {
public:
    explicit VectartLoader(SymbolClass source, const DrawingOptions& options = {});

    TextureKey id() const override { return _SourceClass; }
    // The last drawing (a bitmap of its own or the canvas), null after unload().
    const std::shared_ptr<platform::vector::Bitmap>& bitmapData() const { return _bitmapData; }

    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

private:
    SymbolClass _SourceClass;
    bool _autoScale;
    std::shared_ptr<platform::vector::Bitmap> _bitmapData;
    // Read through _layoutContext, which is made only when it is set.
    [[maybe_unused]] bool _keepStageAspectRatio;
    std::shared_ptr<layouts::LayoutContext> _layoutContext;
    bool ownsBitmap_ = false;
};

}  // namespace emberlith::core::textures
