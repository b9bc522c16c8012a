/*
 * Creates the SDL renderer, on a window or on a surface in memory, and publishes it through a
 * process-wide pointer that textures use to find it. Construction asks the renderer for its name,
 * texture limit and custom blend support, and supportsBlend() later answers from that stored
 * result. The one-pixel white texture is made on demand and dropped whenever the device is marked
 * lost. Destruction releases what depends on the renderer before the renderer itself.
 */
#include "platform/display/RenderDevice.h"

#include <algorithm>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
// Returns a reference to the slot, so the constructor and destructor can assign through it. The
// slot does not own the device.
RenderDevice*& currentDevice() {
    static RenderDevice* device = nullptr;
    return device;
}

// destination alpha × (1 − source alpha), destination colour kept.
SDL_BlendMode eraseBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}
// 1 − (1 − d)(1 − s·a) on colour, source-over on alpha.
SDL_BlendMode screenBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
}  // namespace

// Takes over both handles, which the destructor frees; surface is null for a window renderer. The
// new device becomes current even if an older one is still alive.
RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        name_ = info.name ? info.name : "unknown";
        int side = std::min(info.max_texture_width, info.max_texture_height);
        maxTextureSize_ = side > 0 ? side : 16384;
    }
    // Probe custom blend modes on a scratch texture.
    if (SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        // SDL reports an error here when the renderer cannot do custom blending. Erase is the mode
        // tried, and its result stands for Screen as well in supportsBlend().
        customBlend_ = SDL_SetTextureBlendMode(probe, eraseBlend()) == 0;
        SDL_DestroyTexture(probe);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    currentDevice() = this;
}

std::unique_ptr<RenderDevice> RenderDevice::createSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        runtime::trace(std::string("[platform] cannot create the render surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        runtime::trace(std::string("[platform] cannot create the software renderer: ") + SDL_GetError());
        // No device owns the surface yet, so it has to be freed here or it would leak.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface));
}

std::unique_ptr<RenderDevice> RenderDevice::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        runtime::trace(std::string("[platform] cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr));
}

RenderDevice* RenderDevice::current() {
    return currentDevice();
}

// The order matters: textures belong to the renderer, so their storage and the white texture go
// first, while the renderer still exists. The surface goes last because the software renderer
// draws into it.
RenderDevice::~RenderDevice() {
    Texture::releaseAllStorage();
    setLost(true);
    // A newer device may have taken the slot, and then it stays current.
    if (currentDevice() == this) currentDevice() = nullptr;
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Returns null if creation fails; the pointer then stays null, so the next call tries again. The
// device keeps ownership of the texture.
SDL_Texture* RenderDevice::whiteTexture() {
    if (!white_) {
        white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const uint32_t px = 0xFFFFFFFF;
        if (white_) SDL_UpdateTexture(white_, nullptr, &px, 4);
    }
    return white_;
}

void RenderDevice::setLost(bool lost) {
    lost_ = lost;
    if (lost && white_) {
        SDL_DestroyTexture(white_);
        white_ = nullptr;
    }
}

int RenderDevice::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool RenderDevice::supportsBlend(BlendMode mode) const {
    return (mode != BlendMode::Erase && mode != BlendMode::Screen) || customBlend_;
}

SDL_BlendMode RenderDevice::sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            return screenBlend();
        case BlendMode::Erase:
            return eraseBlend();
        // Normal, and any other mode without a case of its own, uses ordinary alpha blending.
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Works on the current render target if one is set, otherwise on the renderer's output. Clipping
// comes first: on a 320 x 480 target, {-10, 5, 30, 10} becomes {0, 5, 20, 10}, so the bitmap can
// be smaller than the rectangle asked for.
std::shared_ptr<vector::Bitmap> RenderDevice::readPixels(const Rect& rect) const {
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    Rect r = rect.intersection({0, 0, double(w), double(h)});
    // The casts drop fractions, so a remaining width of 0.5 becomes 0 and the result is null.
    SDL_Rect area{int(r.x), int(r.y), int(r.width), int(r.height)};
    if (area.w <= 0 || area.h <= 0) return nullptr;
    std::vector<uint32_t> px(static_cast<size_t>(area.w) * area.h);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, px.data(), area.w * 4) != 0) {
        runtime::trace(std::string("[platform] cannot read pixels: ") + SDL_GetError());
        return nullptr;
    }
    return vector::Bitmap::fromStraightArgb(area.w, area.h, std::move(px));
}

}  // namespace platform::display
