#pragma once
// Quad: a solid rectangle as a layout element, 1 x 1 until rules size it
// (see LayoutComponent.h). It takes touches at any alpha, so an alpha-0 quad
// is an invisible touch area.
//   auto cover = std::make_shared<Quad>(0x000000);
//   view->addElement(cover, {$width(100)->pct(), $height(100)->pct()});
#include <cstdint>

#include "framework/gaming/components/LayoutComponent.h"
#include "platform/display/Quad.h"

namespace corvath::gaming::components {

class Quad : public LayoutComponent<platform::display::Quad> {
public:
    // color is 0xRRGGBB; premultipliedAlpha is recorded (a solid colour looks the same either way).
    explicit Quad(std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true)
        : LayoutComponent(platform::display::QuadOptions{
              .width = 1, .height = 1, .color = color, .premultipliedAlpha = premultipliedAlpha}) {}
};

}  // namespace corvath::gaming::components
