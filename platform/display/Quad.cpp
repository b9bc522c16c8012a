/*
 * Draws as one solid rectangle through the painter, at its own alpha times the parent's; colours
 * keep their low 24 bits.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform::display {

Quad::Quad(const QuadOptions& options)
    : width_(options.width),
      height_(options.height),
      color_(options.color & 0xFFFFFF),
      premultipliedAlpha_(options.premultipliedAlpha) {}

void Quad::render(Painter& painter, double parentAlpha) {
    painter.fillRect(localBounds(), color_, parentAlpha * alpha());
}

}  // namespace platform::display
