#pragma once
// KtxImage: reads the compressed-texture kind's file, a KTX (version 1)
// container holding one uncompressed RGBA8 2D image (GL_RGBA /
// GL_UNSIGNED_BYTE), into a straight-alpha bitmap of its size, unscaled.
// Either byte order is read; only the first mipmap level is used; rows run
// from the top unless the "KTXorientation" value says "T=u". Anything else (a
// real compressed format, an array, a cube map, a 3D texture, sizes that do
// not add up) gives no bitmap and the reason.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/vector/Bitmap.h"

namespace emberlith::core::textures {

class KtxImage {
public:
    struct Result {
        std::shared_ptr<platform::vector::Bitmap> bitmap;  // null on failure
        std::string error;                                 // why, on failure
    };
    static Result decode(std::span<const uint8_t> bytes);

    // A KTX file of straight RGBA8 pixels (row by row from the top, 0xAARRGGBB),
    // for tools and tests.
    static std::vector<uint8_t> encode(int width, int height, std::span<const uint32_t> argb);
};

}  // namespace emberlith::core::textures
