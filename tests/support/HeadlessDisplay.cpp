/*
 * Wraps a software render device that tests clear, draw on and read back pixel by pixel.
 */
#include "support/HeadlessDisplay.h"

#include <stdexcept>

namespace support {

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : width_(width),
      height_(height),
      device_(platform::display::RenderDevice::createSoftware(width, height)) {
    if (!device_) throw std::runtime_error("no software renderer");
}

void HeadlessDisplay::clear(uint32_t argb) {
    SDL_Renderer* r = device_->renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    // The colour is split from ARGB: 0xFF112233 gives red 0x11, green 0x22, blue 0x33 and alpha
    // 0xFF.
    SDL_SetRenderDrawColor(r, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    SDL_RenderClear(r);
}

std::shared_ptr<platform::vector::Bitmap> HeadlessDisplay::pixels() const {
    return device_->readPixels({0, 0, double(width_), double(height_)});
}

uint32_t HeadlessDisplay::pixel(int x, int y) const {
    // The area read is 1 x 1, so its pixel is at (0, 0).
    return device_->readPixels({double(x), double(y), 1, 1})->pixel(0, 0);
}

}  // namespace support
