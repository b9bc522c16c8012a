#pragma once
// A small bitmap font with fixed metrics for text tests: native size 10, line
// height 12, glyphs A, B, W, Ж and и of 8 x 10 (offset 1, 1; advance 10) and a
// space advancing 5, with the kerning pair A-W of -2. Each glyph is a solid
// white rectangle on its page, so drawn text can be found by its pixels.
#include <memory>
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"

namespace testfont {

inline const char* kDescriptor = R"(<?xml version="1.0"?>
<font>
  <info face="Fixture" size="-10"/>
  <common lineHeight="12" base="10" scaleW="64" scaleH="16" pages="1"/>
  <pages><page id="0" file="fixture.png"/></pages>
  <chars count="3">
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5" page="0"/>
    <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10" page="0"/>
    <char id="66" x="10" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10" page="0"/>
    <char id="87" x="20" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10" page="0"/>
    <char id="1046" x="30" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10" page="0"/>
    <char id="1080" x="40" y="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="87" amount="-2"/></kernings>
</font>)";

// The page: the glyph rectangles white and opaque, the rest transparent.
inline std::unique_ptr<platform::vector::Bitmap> pageBitmap(double scale = 1) {
    auto b = std::make_unique<platform::vector::Bitmap>(
        platform::vector::BitmapOptions{.width = 64 * scale, .height = 16 * scale});
    for (int i = 0; i < 5; ++i) b->fillRect({i * 10 * scale, 0, 8 * scale, 10 * scale}, 0xFFFFFFFF);
    return b;
}
inline std::shared_ptr<platform::display::Texture> page(double scale = 1) {
    return platform::display::Texture::fromBitmap(*pageBitmap(scale), {.scale = scale});
}

inline std::shared_ptr<platform::display::BitmapFont> make(double scale = 1) {
    return std::make_shared<platform::display::BitmapFont>(page(scale), kDescriptor, "fixture.xml");
}

}  // namespace testfont
