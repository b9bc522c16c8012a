#pragma once
// ReelLoader: a movie file rendered into textures. The movie kind here is an
// animated image read through SDL_image's animation loader (GIF; formats the
// installed SDL_image cannot animate read as one still frame). One frame, or
// any movie drawn into a given canvas, makes one bitmap (filed as a texture);
// several frames make one bitmap per frame, frame 1 first (filed as a texture
// list). Each is drawn by TextureUtil's rule at the frame's own size. An
// unreadable or undecodable file logs "Loading texture IO error: <reason:
// path>" and makes nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/textures/DrawingOptions.h"
#include "framework/core/textures/FileLoad.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::textures {

class ReelLoader : public ITextureLoader {
public:
    using Frames = std::vector<std::shared_ptr<platform::vector::Bitmap>>;

    ReelLoader(std::string id, std::string path, const DrawingOptions& options = {});

    TextureKey id() const override { return _id; }
    // The bitmaps of the last load (empty before it, after a failure, after unload()).
    const Frames& bitmapDatas() const { return _bitmapDataList; }

    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

    // The frames of an animated image file, straight alpha, frame 1 first; none
    // when the bytes do not decode.
    static std::optional<Frames> decodeFrames(const std::vector<uint8_t>& bytes);

private:
    void onFrames(Frames frames);

    std::string _id;
    std::string _path;
    bool _autoScale;
    FileLoad<Frames> _bitmapLoader;  // with the load's completer
    Frames _bitmapDataList;
    std::shared_ptr<layouts::LayoutContext> _layoutContext;
    std::shared_ptr<platform::vector::Bitmap> _canvas;
    std::optional<platform::display::Point> _position;
};

}  // namespace emberlith::core::textures
