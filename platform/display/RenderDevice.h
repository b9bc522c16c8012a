#pragma once
// The SDL renderer every GPU texture and every frame of the GPU list draws
// with: one per process, on the play window or, headless, a software renderer
// drawing into an ARGB8888 surface. The newest device is current(); textures
// create their storage on it. Destroying the device first releases every
// texture's storage (the texture objects stay, drawing nothing).
//
// A lost device (a GPU context loss, real or simulated) keeps the renderer but
// creates no storage until it is marked found again; GpuSurface drives this.
//   auto device = RenderDevice::createSoftware(320, 480);
//   ... draw ...
//   auto shot = device->readPixels({0, 0, 320, 480});
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/Rect.h"
#include "platform/vector/Bitmap.h"

namespace platform::display {

class RenderDevice {
public:
    // A software renderer on a fresh ARGB8888 surface; null (logged) on failure.
    static std::unique_ptr<RenderDevice> createSoftware(int width, int height);
    // An accelerated renderer with render-target support on the window, or a
    // software one when none exists; null (logged) on failure.
    static std::unique_ptr<RenderDevice> createForWindow(SDL_Window* window);
    static RenderDevice* current();

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The renderer's name ("software", "opengl", ...).
    const std::string& name() const { return name_; }
    // Width and height of the output in pixels.
    int outputWidth() const;
    int outputHeight() const;
    // The largest texture side the renderer takes (0 from SDL reads 16384).
    int maxTextureSize() const { return maxTextureSize_; }
    // Whether the renderer draws this mode itself; erase and screen need
    // custom blend modes, which SDL's software renderer lacks.
    bool supportsBlend(BlendMode mode) const;
    // The SDL blend mode for a mode the renderer supports.
    static SDL_BlendMode sdlBlendMode(BlendMode mode);

    // A 1 x 1 white texture: solid colours are drawn with it, because SDL's
    // software renderer ignores the blend mode of untextured quads.
    SDL_Texture* whiteTexture();

    bool isLost() const { return lost_; }
    // While lost, the white texture is dropped too (a real reset loses it).
    void setLost(bool lost);

    // Straight ARGB pixels of a rectangle of the current render target
    // (clipped to it), as a decoded-image bitmap; null when nothing is left.
    std::shared_ptr<vector::Bitmap> readPixels(const Rect& rect) const;

private:
    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned; headless only
    SDL_Texture* white_ = nullptr;    // owned
    std::string name_;
    int maxTextureSize_ = 16384;
    bool customBlend_ = false;
    bool lost_ = false;
};

}  // namespace platform::display
