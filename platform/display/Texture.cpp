/*
 * Manages GPU textures as roots, which own an SDL texture, and sub-textures, which show a
 * rectangle of their root. A sub-texture keeps its parent alive and finds its pixels through
 * patch_, which pairs a local rectangle with a source rectangle on the root. Storage may be
 * missing while the object lives on: without a usable device creation just traces a message, and a
 * later upload tries again. Roots are listed in a shared set, through which a device loss releases
 * their storage and notifies them.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "platform/display/RenderDevice.h"
#include "platform/runtime/Trace.h"
#include "platform/vector/Pixels.h"

namespace platform::display {

namespace {
// Holds plain pointers without ownership: the root constructor inserts and the destructor erases.
// Sub-textures are not listed, since they have no storage of their own.
std::unordered_set<Texture*>& roots() {
    static std::unordered_set<Texture*> all;
    return all;
}

struct RawImage {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};

// Parses our raw container; nullopt when it is not one.
std::optional<RawImage> parseRaw(std::span<const uint8_t> bytes) {
    // The header is 12 bytes: the tag, then width and height as little-endian 32-bit numbers.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RGBA", 4) != 0) return std::nullopt;
    auto u32 = [&](size_t at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    uint32_t w = u32(4), h = u32(8);
    // The length must match exactly, with 4 bytes per pixel: a 2 x 1 image takes 20 bytes. The
    // size is checked first, which bounds the product.
    if (!vector::Bitmap::isValidSize(w, h) || bytes.size() != 12 + size_t(w) * h * 4) return std::nullopt;
    RawImage img{int(w), int(h), std::vector<uint32_t>(size_t(w) * h)};
    const uint8_t* p = bytes.data() + 12;
    // Bytes in the order R, G, B, A become one ARGB word: 10 20 30 FF (hex) gives 0xFF102030.
    for (size_t i = 0; i < img.argb.size(); ++i, p += 4)
        img.argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    return img;
}
}  // namespace

// Sets up the geometry without creating storage, which the factories do afterwards. region_ is in
// local units, pixels divided by scale, while the patch's source starts in pixels: 100 pixels at
// scale 2 are 50 units wide.
Texture::Texture(int pixelWidth, int pixelHeight, const Options& options)
    : root_(this),
      scale_(options.scale > 0 ? options.scale : 1),
      mipmaps_(options.mipmaps),
      renderTarget_(options.forRenderTarget),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      unitWidth_(pixelWidth),
      unitHeight_(pixelHeight) {
    region_ = {0, 0, pixelWidth / scale_, pixelHeight / scale_};
    patch_ = {region_, {0, 0, double(pixelWidth), double(pixelHeight)}};
    roots().insert(this);
}

// root_ is read from parent before parent is moved away, so root_ has to be declared ahead of
// parent_. The strong parent_ chain keeps the plain root_ pointer valid.
Texture::Texture(std::shared_ptr<Texture> parent, const SubOptions& options)
    : root_(parent->root_), parent_(std::move(parent)) {
    place(options);
}

void Texture::place(const SubOptions& options) {
    scale_ = parent_->scale_;
    region_ = options.region;
    frame_ = options.frame;
    // The visible part of the region is what the parent shows of it.
    const Patch& p = parent_->patch_;
    Rect visible = region_.intersection(p.local);
    // A frame with a negative origin adds a margin: x = -5 moves the patch 5 units to the right.
    double offsetX = frame_ ? -frame_->x : 0, offsetY = frame_ ? -frame_->y : 0;
    // Nothing of the parent shows here, and leaving early also avoids dividing by an empty parent
    // patch.
    if (visible.isEmpty() || p.local.isEmpty()) {
        patch_ = {};
        return;
    }
    // Source units per local unit. For a 100 x 100 pixel root at scale 2, k is 2, so the region
    // {10, 10, 20, 20} reads the source {20, 20, 40, 40}. Going through the parent's patch makes
    // nested sub-textures work the same way.
    double kx = p.source.width / p.local.width, ky = p.source.height / p.local.height;
    patch_.local = {visible.x - region_.x + offsetX, visible.y - region_.y + offsetY, visible.width,
                    visible.height};
    patch_.source = {p.source.x + (visible.x - p.local.x) * kx, p.source.y + (visible.y - p.local.y) * ky,
                     visible.width * kx, visible.height * ky};
}

Texture::~Texture() {
    if (isRoot()) {
        releaseStorage();
        roots().erase(this);
    }
}

std::shared_ptr<Texture> Texture::empty(int pixelWidth, int pixelHeight, const Options& options) {
    if (!vector::Bitmap::isValidSize(pixelWidth, pixelHeight)) throw std::invalid_argument("Texture size");
    std::shared_ptr<Texture> t(new Texture(pixelWidth, pixelHeight, options));
    // A failure here still returns the texture, with its size but no storage.
    t->recreateStorage();
    return t;
}

std::shared_ptr<Texture> Texture::fromBitmap(const vector::Bitmap& bitmap, const Options& options) {
    std::shared_ptr<Texture> t(new Texture(bitmap.width(), bitmap.height(), options));
    t->upload(bitmap);
    return t;
}

std::shared_ptr<Texture> Texture::fromCompressed(std::span<const uint8_t> bytes, const Options& options) {
    auto img = parseRaw(bytes);
    if (!img) {
        runtime::trace("[platform] unsupported compressed texture data");
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture(img->width, img->height, options));
    // Bad data gives null, but a missing device gives a texture without storage.
    if (t->createStorage()) t->uploadArgb(img->argb.data(), img->width * 4);
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const SubOptions& options) {
    if (!parent) throw std::invalid_argument("Texture parent");
    return std::shared_ptr<Texture>(new Texture(std::move(parent), options));
}

double Texture::width() const {
    return frame_ ? frame_->width : region_.width;
}
double Texture::height() const {
    return frame_ ? frame_->height : region_.height;
}
int Texture::nativeWidth() const {
    // A root reports its exact pixel count. A sub-texture derives it from the local size, frame
    // included, and rounds: 10.25 units at scale 2 give 21.
    return isRoot() ? pixelWidth_ : int(std::lround(width() * scale_));
}
int Texture::nativeHeight() const {
    return isRoot() ? pixelHeight_ : int(std::lround(height() * scale_));
}

// Works on the root, whichever texture it is called on. The old storage goes first, so after a
// failure there is none, and the previous pixels are lost in either case.
bool Texture::createStorage() {
    Texture& r = *root_;
    r.releaseStorage();
    RenderDevice* device = RenderDevice::current();
    if (!device || device->isLost()) {
        runtime::trace("[platform] no GPU context: the texture has no storage");
        return false;
    }
    if (r.pixelWidth_ > device->maxTextureSize() || r.pixelHeight_ > device->maxTextureSize()) {
        runtime::trace("[platform] texture of " + std::to_string(r.pixelWidth_) + " x " +
                       std::to_string(r.pixelHeight_) + " exceeds the renderer's largest texture (" +
                       std::to_string(device->maxTextureSize()) + ")");
        return false;
    }
    r.storage_ = SDL_CreateTexture(device->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                   r.renderTarget_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING,
                                   r.pixelWidth_, r.pixelHeight_);
    if (!r.storage_) {
        runtime::trace(std::string("[platform] cannot create a texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(r.storage_, SDL_BLENDMODE_BLEND);
    return true;
}

void Texture::uploadArgb(const uint32_t* pixels, int pitchBytes) {
    if (root_->storage_) SDL_UpdateTexture(root_->storage_, nullptr, pixels, pitchBytes);
}

void Texture::releaseStorage() {
    if (storage_) {
        SDL_DestroyTexture(storage_);
        storage_ = nullptr;
    }
}

// Called on a sub-texture, this frees the root's storage and so affects every texture sharing it;
// dispose does nothing there.
void Texture::disposeStorage() {
    root_->releaseStorage();
}

void Texture::recreateStorage() {
    if (!createStorage()) return;
    // New SDL storage has undefined contents, so every pixel is written.
    std::vector<uint32_t> clear(size_t(root_->pixelWidth_) * root_->pixelHeight_,
                                vector::pixels::kTransparentWhite);
    uploadArgb(clear.data(), root_->pixelWidth_ * 4);
}

void Texture::resizeStorage(int pixelWidth, int pixelHeight, double scale) {
    if (!isRoot()) throw std::logic_error("Texture resize of a sub-texture");
    if (!vector::Bitmap::isValidSize(pixelWidth, pixelHeight)) throw std::invalid_argument("Texture size");
    // Reached only after both checks, so a rejected call leaves the texture as it was. No new
    // storage is made here; the next upload or recreateStorage does that.
    releaseStorage();
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    scale_ = scale > 0 ? scale : 1;
    region_ = {0, 0, pixelWidth / scale_, pixelHeight / scale_};
    // A root made with 100 pixels at scale 1 and resized to 200 at scale 2 keeps a source width of
    // 100, so the patches of existing sub-textures still name the same part of it.
    patch_.local = region_;  // the source stays in patch units: the whole root
}

void Texture::moveRegion(const SubOptions& options) {
    if (isRoot()) throw std::logic_error("Texture region of a root");
    place(options);
}

void Texture::upload(std::span<const uint32_t> straightArgb) {
    Texture& r = *root_;
    if (straightArgb.size() != size_t(r.pixelWidth_) * r.pixelHeight_)
        throw std::invalid_argument("Texture upload size");
    // Storage is made on demand, so an upload also restores a texture whose storage was released.
    if (!r.storage_ && !createStorage()) return;
    uploadArgb(straightArgb.data(), r.pixelWidth_ * 4);
}

void Texture::upload(const vector::Bitmap& bitmap) {
    Texture& r = *root_;
    if (bitmap.width() != r.pixelWidth_ || bitmap.height() != r.pixelHeight_)
        throw std::invalid_argument("Texture upload size");
    if (!r.storage_ && !createStorage()) return;
    void* locked = nullptr;
    int pitch = 0;
    // Render targets and failed locks fall through to the copy below. The pitch comes from SDL and
    // may exceed the width times 4.
    if (!r.renderTarget_ && SDL_LockTexture(r.storage_, nullptr, &locked, &pitch) == 0) {
        // Converted straight into the storage.
        bitmap.copyStraightArgb(static_cast<uint32_t*>(locked), pitch);
        SDL_UnlockTexture(r.storage_);
        return;
    }
    // The buffer starts uninitialised, which saves a clearing pass but requires copyStraightArgb
    // to write every pixel.
    auto px = std::make_unique_for_overwrite<uint32_t[]>(size_t(r.pixelWidth_) * r.pixelHeight_);
    bitmap.copyStraightArgb(px.get(), r.pixelWidth_ * 4);
    uploadArgb(px.get(), r.pixelWidth_ * 4);
}

bool Texture::uploadCompressed(std::span<const uint8_t> bytes) {
    auto img = parseRaw(bytes);
    // The image must match the root's pixel size, since the storage is not resized here.
    if (!img || img->width != root_->pixelWidth_ || img->height != root_->pixelHeight_) {
        runtime::trace("[platform] unsupported compressed texture data");
        return false;
    }
    if (!root_->storage_ && !createStorage()) return false;
    uploadArgb(img->argb.data(), img->width * 4);
    return true;
}

void Texture::dispose() {
    if (isRoot()) releaseStorage();
}

void Texture::releaseAllStorage() {
    // Walks a copy, because a texture created inside onStorageLost would insert into the set and
    // could invalidate its iterators.
    std::vector<Texture*> all(roots().begin(), roots().end());
    for (Texture* t : all)
        if (t->storage_) {
            // Released before the notification, so storage that onStorageLost creates anew is not
            // destroyed right after.
            t->releaseStorage();
            t->onStorageLost();
        }
}

// Notifies render targets whether or not they have storage, and leaves that storage in place,
// unlike releaseAllStorage.
void Texture::resetRenderTargets() {
    std::vector<Texture*> all(roots().begin(), roots().end());
    for (Texture* t : all)
        if (t->renderTarget_) t->onStorageLost();
}

}  // namespace platform::display
