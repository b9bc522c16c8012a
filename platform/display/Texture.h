#pragma once
// A GPU texture with a stable identity: images hold the object across
// unloads, reloads and context losses, while its storage (the SDL texture)
// comes and goes in place.
//
// A root texture owns its storage and a pixel size fixed at creation; its
// size in points is pixels / scale. A sub-texture (fromTexture) is a region
// of its parent in points, optionally trimmed by a frame, and references the
// parent object, so a refilled sheet shows through every region of it. The
// part of a region outside its parent draws transparent (no neighbour bleeds
// in). A texture without storage draws nothing.
//
// Pixels are uploaded as straight alpha: drawn (premultiplied) bitmaps are
// converted, alpha-0 pixels become transparent white.
//   auto sheet = Texture::fromBitmap(bitmap, {.scale = 0.5});
//   sheet->disposeStorage();          // asset state unloaded; images draw nothing
//   sheet->recreateStorage();         // reloaded: same object, same size
//   sheet->upload(redrawnBitmap);     // every image of it shows the new pixels
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/Rect.h"
#include "platform/vector/Bitmap.h"

namespace platform::display {

struct TextureOptions {
    bool mipmaps = false;          // recorded; SDL has no mipmaps
    bool forRenderTarget = false;  // storage that can be drawn into
    double scale = 1;              // pixels per point
};
struct SubTextureOptions {
    Rect region;                  // in the parent's points
    std::optional<Rect> frame{};  // the trimmed frame; the region sits at (-frame.x, -frame.y)
};
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Options = TextureOptions;
    using SubOptions = SubTextureOptions;
    // What of a texture is drawn: `local` is the part of the texture's own
    // point space that shows pixels, `source` the root pixels it shows, in
    // the root's patch units (its pixels as they were when it was made).
    struct Patch {
        Rect local;
        Rect source;
    };

    // Creates storage on the current render device and uploads the bitmap.
    // Without a usable device, or when the bitmap exceeds the device's largest
    // texture, the texture is made without storage and the reason logged.
    static std::shared_ptr<Texture> fromBitmap(const vector::Bitmap& bitmap, const Options& options = {});
    // A root texture of a pixel size whose storage is created empty
    // (transparent).
    static std::shared_ptr<Texture> empty(int pixelWidth, int pixelHeight, const Options& options = {});
    // Our raw container: "RGBA", u32 width, u32 height (little endian), then
    // straight RGBA bytes. Anything else gives null and a log line.
    static std::shared_ptr<Texture> fromCompressed(std::span<const uint8_t> bytes,
                                                   const Options& options = {});
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const SubOptions& options);

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in points (the frame's when trimmed).
    double width() const;
    double height() const;
    // Size in pixels (points × scale).
    int nativeWidth() const;
    int nativeHeight() const;
    double scale() const { return scale_; }
    bool mipmaps() const { return mipmaps_; }

    Texture* root() { return root_; }
    const Texture* root() const { return root_; }
    const std::shared_ptr<Texture>& parent() const { return parent_; }
    bool isRoot() const { return root_ == this; }
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }
    const Patch& patch() const { return patch_; }

    bool hasStorage() const { return root_->storage_ != nullptr; }
    SDL_Texture* storage() const { return root_->storage_; }
    bool isRenderTarget() const { return root_->renderTarget_; }

    // Frees the root's storage; the object keeps its size and scale.
    void disposeStorage();
    // New, empty (transparent) storage of the same pixel size on the current
    // device, replacing any old storage.
    void recreateStorage();
    // Roots: another pixel size and scale (a reload after the scales changed),
    // without storage until the next upload. Sub-textures keep their regions
    // in points and go on showing the same part of the root until moved.
    void resizeStorage(int pixelWidth, int pixelHeight, double scale);
    // Sub-textures: moves the region (and frame) to a place in the parent's
    // current points and takes the parent's current scale, in the same object;
    // after a resize of the root, this is how a region follows it.
    void moveRegion(const SubOptions& options);
    // The size the patch sources of this root and its sub-textures are
    // measured in: the root's pixel size when it was made.
    int patchUnitWidth() const { return root_->unitWidth_; }
    int patchUnitHeight() const { return root_->unitHeight_; }
    // Uploads pixels of exactly the root's pixel size, creating storage when
    // there is none; another size throws std::invalid_argument("Texture upload size").
    void upload(const vector::Bitmap& bitmap);
    // The same from straight ARGB pixels, row by row (a picture composed on
    // the CPU every frame, without a bitmap per frame).
    void upload(std::span<const uint32_t> straightArgb);
    // Uploads our raw container (see fromCompressed); false and a log line when
    // it is not one or is of another size.
    bool uploadCompressed(std::span<const uint8_t> bytes);
    // A root frees its storage; a sub-texture never frees its parent's.
    virtual void dispose();

    // Releases the storage of every texture (device gone or context lost).
    static void releaseAllStorage();
    // Clears the content of every render texture (SDL_RENDER_TARGETS_RESET).
    static void resetRenderTargets();
    // Called for every root texture whose storage was released by
    // releaseAllStorage, and for render textures by resetRenderTargets.
    virtual void onStorageLost() {}

protected:
    Texture(int pixelWidth, int pixelHeight, const Options& options);
    bool createStorage();
    void uploadArgb(const uint32_t* pixels, int pitchBytes);

private:
    Texture(std::shared_ptr<Texture> parent, const SubOptions& options);
    void place(const SubOptions& options);
    void releaseStorage();

    Texture* root_;
    std::shared_ptr<Texture> parent_;  // sub-textures only
    double scale_ = 1;
    bool mipmaps_ = false;
    bool renderTarget_ = false;
    int pixelWidth_ = 0;   // roots
    int pixelHeight_ = 0;  // roots
    int unitWidth_ = 0;    // roots: the pixel size when made
    int unitHeight_ = 0;   // roots
    Rect region_;
    std::optional<Rect> frame_;
    Patch patch_;
    SDL_Texture* storage_ = nullptr;  // roots; owned
};

}  // namespace platform::display
