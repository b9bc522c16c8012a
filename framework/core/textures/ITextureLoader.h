#pragma once
// The contract between a texture bundle and its loaders. The bundle drives
// each registered loader through one load:
//   load()        prepares the data (draws, reads a file); the future completes,
//                 with no values, when the data is ready or the attempt failed
//                 (a loader that fails logs and completes; it never throws);
//   build(bundle) hands the data to one of the bundle's create operations and
//                 returns a future when building completes later (skeletal
//                 factories), else null; without data it makes nothing;
//   unload()      frees the intermediate data (bitmaps, bytes, file loads in
//                 flight, whose callbacks then never run) and makes the loader
//                 ready to load again.
// An atlas passes its sheet as the canvas: the loader then draws into it at
// the position (the origin without one) instead of into a bitmap of its own,
// and only holds it as a reference (the atlas frees it).
#include <memory>
#include <optional>

#include "framework/core/async/Future.h"
#include "framework/core/textures/TextureKey.h"
#include "platform/display/Point.h"
#include "platform/vector/Bitmap.h"

namespace emberlith::core::textures {

class TextureBundle;

struct LoadTarget {
    std::shared_ptr<platform::vector::Bitmap> canvas{};
    std::optional<platform::display::Point> position{};
};

class ITextureLoader {
public:
    virtual ~ITextureLoader() = default;

    // The key under which the result is filed.
    virtual TextureKey id() const = 0;
    virtual std::shared_ptr<async::Future> load(const LoadTarget& target = {}) = 0;
    virtual void unload() = 0;
    virtual std::shared_ptr<async::Future> build(TextureBundle& bundle) = 0;
};

}  // namespace emberlith::core::textures
