/*
 * Redirects drawing of display objects into a texture's own storage, creating that storage when it
 * is missing. Each draw runs inside a bundle, which is one painter aimed at this texture; a draw
 * outside a bundle opens one just for itself. The bundle_ pointer is the shared state that tells
 * the two cases apart.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"

namespace platform::display {

RenderTexture::RenderTexture(int pixelWidth, int pixelHeight, const RenderTextureOptions& options)
    : Texture(pixelWidth, pixelHeight, {.forRenderTarget = true, .scale = options.scale}),
      persistent_(options.persistent) {}

RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::create(const RenderTextureOptions& options) {
    double scale = options.scale > 0 ? options.scale : 1;
    // Rounding up keeps a partly covered pixel: 33.4 points at scale 1.5 is 50.1 pixels, which
    // gives 51.
    int w = static_cast<int>(std::ceil(options.width * scale)),
        h = static_cast<int>(std::ceil(options.height * scale));
    if (!vector::Bitmap::isValidSize(w, h)) throw std::invalid_argument("Texture size");
    std::shared_ptr<RenderTexture> t(new RenderTexture(w, h, options));
    t->recreateStorage();
    return t;
}

bool RenderTexture::ensureStorage() {
    if (!hasStorage()) recreateStorage();
    return hasStorage();
}

void RenderTexture::onStorageLost() {
    // The storage comes back empty when next used; after a targets reset the
    // storage is still there but its content is gone.
    if (hasStorage()) clear();
}

void RenderTexture::clear(uint32_t rgb, double alpha) {
    if (!ensureStorage()) return;
    // Quads still waiting in the batch were drawn before this clear; submitted later, they would
    // land on top of it.
    if (bundle_) bundle_->flush();
    RenderDevice* device = RenderDevice::current();
    SDL_Renderer* r = device->renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, storage());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    // Alpha is clamped and then rounded to a byte, so 0.5 gives 127.5 and is stored as 128.
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF,
                           Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
}

void RenderTexture::drawBundled(const std::function<void()>& fn) {
    if (bundle_) return fn();  // already inside a bundle: one pass
    if (!ensureStorage()) return;
    if (!persistent_) clear();
    Painter painter(*RenderDevice::current(), this);
    painter.setMatrix(Matrix::scaling(scale(), scale()));
    bundle_ = &painter;
    // Resets the pointer even when fn throws, and does so before the painter is destroyed, since
    // end is declared after it.
    struct End {
        Painter*& bundle;
        ~End() { bundle = nullptr; }
    } end{bundle_};
    fn();
}

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha) {
    // Calls itself again from inside the new bundle, where bundle_ is set. Without storage the
    // bundle never runs and nothing is drawn.
    if (!bundle_) return drawBundled([&] { draw(object, matrix, alpha); });
    Painter::StateScope scope(*bundle_, matrix ? *matrix : object.transformationMatrix(), object.blendMode());
    object.render(*bundle_, alpha);
}

}  // namespace platform::display
