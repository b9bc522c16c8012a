#pragma once
// BitmapLoader: reads an image file (decoded while it loads) and redraws it at
// the texture scale (see TextureUtil); without autoScale, cropping or a canvas
// the decoded image itself becomes the texture, unchanged. An unreadable or
// undecodable file logs "Loading texture IO error: <reason: path>" and the
// load completes without data, so build() makes nothing.
#include <memory>
#include <string>

#include "framework/core/textures/DrawingOptions.h"
#include "framework/core/textures/FileLoad.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::textures {

class BitmapLoader : public ITextureLoader {
public:
    BitmapLoader(std::string id, std::string path, const DrawingOptions& options = {});

    TextureKey id() const override { return _id; }
    // The result of the last load, or null (before, after a failure, after unload()).
    const std::shared_ptr<platform::vector::Bitmap>& bitmapData() const { return _bitmapData; }

    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

private:
    void onImage(const std::shared_ptr<platform::vector::Bitmap>& image);

    std::string _id;
    std::string _path;
    bool _autoScale;
    FileLoad<std::shared_ptr<platform::vector::Bitmap>> _bitmapLoader;  // with the load's completer
    std::shared_ptr<platform::vector::Bitmap> _bitmapData;
    std::shared_ptr<layouts::LayoutContext> _layoutContext;
    std::shared_ptr<platform::vector::Bitmap> _canvas;
    std::optional<platform::display::Point> _position;
};

}  // namespace emberlith::core::textures
