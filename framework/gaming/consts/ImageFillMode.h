#pragma once
// How an image component shows its texture (Image::setFillMode):
//   scale  the whole texture stretched over the image's size
//   clip   an aligned cut of the texture, one texel per display pixel
#include <string_view>

namespace corvath::gaming::consts {

struct ImageFillMode {
    static constexpr std::string_view SCALE = "scale";
    static constexpr std::string_view CLIP = "clip";
};

}  // namespace corvath::gaming::consts
