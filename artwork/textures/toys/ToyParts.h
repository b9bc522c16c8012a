#pragma once
// Where the parts of each toy sit in the toy's pictures. A toy is drawn in one
// kFrameSize x kFrameSize frame (design units): its finished picture, its
// placeholder picture (the silhouette the play screen fills) and every part,
// whose drawing covers the box from (x, y) to (x + viewWidth, y + viewHeight)
// of that frame. A part shown at (x, y) over the placeholder, at the
// placeholder's scale, covers its own silhouette exactly, whatever order the
// parts arrive in; with every part laid on it the placeholder looks like the
// finished picture.
//
// The table is generated from the same design as the drawings
// (tools/artwork/generate.py, module toys), so positions are never typed by
// hand; the level data takes its part offsets from here.
//   const textures::toys::Toy* toy = textures::toys::byName("LondonBus");
//   for (const textures::toys::ToyPart& part : toy->parts) lay(part.symbol, part.x, part.y);
#include <span>
#include <string_view>

#include "platform/vector/SymbolInfo.h"

namespace textures::toys {

inline constexpr double kFrameSize = 400;

struct ToyPart {
    platform::vector::SymbolClass symbol;  // <Toy>Part<n>
    double x;                              // top-left corner in the toy's frame, design units
    double y;
};

struct Toy {
    std::string_view name;                      // "LondonBus": the level id without "level"
    platform::vector::SymbolClass picture;      // <Toy>, the finished toy
    platform::vector::SymbolClass placeholder;  // <Toy>Symbol
    std::span<const ToyPart> parts;             // part 1 first: index i is part i + 1
};

// The thirty toys, in manifest order.
std::span<const Toy> all();
// The toy of that name, compared exactly ("Ball", not "ball" or "levelBall");
// nullptr for any other name.
const Toy* byName(std::string_view name);

}  // namespace textures::toys
