#pragma once
// What classic display objects draw with: the GPU layer's painter, drawing
// into the same frame after the GPU layer. Containers push each child's
// matrix (display::Painter::StateScope); leaves draw in their own space.
#include "platform/display/Painter.h"

namespace platform::vector::classic {

class Painter : public display::Painter {
public:
    using display::Painter::Painter;
};

}  // namespace platform::vector::classic
