#pragma once
// Conversions between straight and premultiplied 0xAARRGGBB pixels, rounded to
// the nearest value. Unpremultiplying an alpha-0 pixel gives 0x00FFFFFF, the
// transparent white that textures and pixel reads use.
#include <cstdint>

namespace platform::vector::pixels {

constexpr uint32_t kTransparentWhite = 0x00FFFFFF;

constexpr uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto ch = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

constexpr uint32_t unpremultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return kTransparentWhite;
    auto ch = [a](uint32_t c) {
        uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

// A straight pixel as it reads back: alpha 0 means transparent white.
constexpr uint32_t normalizeStraight(uint32_t argb) {
    return (argb >> 24) == 0 ? kTransparentWhite : argb;
}

}  // namespace platform::vector::pixels
