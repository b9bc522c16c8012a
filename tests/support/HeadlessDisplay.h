#pragma once
// A software render device for display tests that need pixels: clear, draw,
// then read back straight ARGB. It is the current device while it lives.
//   support::HeadlessDisplay screen(32, 32);
//   screen.clear(0xFFFFFFFF);
//   { Painter p(screen.device()); p.fillRect({10, 10, 5, 5}, 0xFF0000, 1); }
//   EXPECT_EQ(screen.pixel(12, 12), 0xFFFF0000u);
#include <memory>

#include "platform/display/RenderDevice.h"
#include "platform/vector/Bitmap.h"

namespace support {

class HeadlessDisplay {
public:
    explicit HeadlessDisplay(int width = 64, int height = 64);
    platform::display::RenderDevice& device() { return *device_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Fills the screen with a straight ARGB colour.
    void clear(uint32_t argb);
    std::shared_ptr<platform::vector::Bitmap> pixels() const;
    uint32_t pixel(int x, int y) const;

private:
    int width_, height_;
    std::unique_ptr<platform::display::RenderDevice> device_;
};

}  // namespace support
