/*
 * Decodes an animated image into bitmaps, redraws them by the texture rules and passes them to the
 * bundle. load() starts the read with decodeFrames() as its decoding step, onFrames() draws the
 * result into _bitmapDataList, and build() files that list. The bitmaps stay owned by the loader
 * until unload(), except a canvas given by the caller, which is never disposed here.
 */
#include "framework/core/textures/ReelLoader.h"

#include <SDL_image.h>

#include <algorithm>

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/textures/TextureUtil.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Files.h"

namespace emberlith::core::textures {

using platform::vector::Bitmap;

ReelLoader::ReelLoader(std::string id, std::string path, const DrawingOptions& options)
    : _id(std::move(id)),
      _path(std::move(path)),
      _autoScale(options.autoScale),
      _layoutContext(options.layoutContext()) {}

std::optional<ReelLoader::Frames> ReelLoader::decodeFrames(const std::vector<uint8_t>& bytes) {
    // The stream reads straight from bytes without copying them, and the 1 tells SDL_image to
    // close it, on failure too.
    IMG_Animation* animation =
        IMG_LoadAnimation_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!animation) return std::nullopt;
    Frames frames;
    for (int i = 0; i < animation->count; ++i) {
        auto frame = Bitmap::fromSurface(animation->frames[i]);
        if (!frame) break;
        frames.push_back(std::move(frame));
    }
    // All or nothing: one frame that cannot be converted, or a movie without frames, counts as
    // undecodable. A returned list is therefore never empty.
    const bool complete = frames.size() == size_t(animation->count) && !frames.empty();
    IMG_FreeAnimation(animation);
    if (!complete) return std::nullopt;
    return frames;
}

std::shared_ptr<async::Future> ReelLoader::load(const LoadTarget& target) {
    // Comes first because unload() also clears the canvas and position stored next.
    unload();
    _canvas = target.canvas;
    _position = target.position;
    return _bitmapLoader.start(
        platform::runtime::Files::load<Frames>(
            _path, [](std::vector<uint8_t>& bytes) { return decodeFrames(bytes); }),
        [this](Frames frames) { onFrames(std::move(frames)); },
        [this](const std::string& error) {
            utils::Log::error("Loading texture IO error: {0}", error);
            _bitmapLoader.finish();
        });
}

// Draws the frames and then disposes the sources. createBitmapData() may hand back the frame
// itself, so a frame found in the list is kept; disposing it would destroy the result.
void ReelLoader::onFrames(Frames frames) {
    auto draw = [this](const std::shared_ptr<Bitmap>& frame, bool intoCanvas) {
        auto drawn = TextureUtil::createBitmapData(frame, frame->width(), frame->height(),
                                                   {.autoScale = _autoScale,
                                                    .layoutContext = _layoutContext.get(),
                                                    .canvas = intoCanvas ? _canvas : nullptr,
                                                    .position = intoCanvas ? _position : std::nullopt});
        if (drawn) _bitmapDataList.push_back(drawn);
    };
    // A canvas takes the whole movie as it first shows.
    if (frames.size() == 1 || _canvas) {
        // front() is valid because decodeFrames() gives no empty list.
        draw(frames.front(), true);
    } else {
        for (const auto& frame : frames) draw(frame, false);
    }
    // Frames that were redrawn are not needed any more.
    for (const auto& frame : frames)
        if (std::find(_bitmapDataList.begin(), _bitmapDataList.end(), frame) == _bitmapDataList.end())
            frame->dispose();
    // Comes last, since the reaction may build from the bitmaps and unload this loader.
    _bitmapLoader.finish();
}

void ReelLoader::unload() {
    _bitmapLoader.cancel();
    // Needs _canvas for the comparison, so that is cleared only after the loop.
    for (const auto& bitmap : _bitmapDataList)
        if (bitmap != _canvas) bitmap->dispose();
    _bitmapDataList.clear();
    _canvas = nullptr;
    _position.reset();
}

std::shared_ptr<async::Future> ReelLoader::build(TextureBundle& bundle) {
    // Goes by the bitmaps actually drawn: two or more make a texture list, one makes a plain
    // texture, none makes nothing.
    if (_bitmapDataList.size() >= 2) {
        bundle.createTextureFromBitmapDataList(_id, _bitmapDataList);
    } else if (_bitmapDataList.size() == 1) {
        bundle.createTextureFromBitmapData(_id, *_bitmapDataList.front());
    }
    return nullptr;
}

}  // namespace emberlith::core::textures
