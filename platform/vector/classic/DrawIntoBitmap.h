#pragma once
// Draws a classic display object and its visible children into a bitmap
// through cairo: graphics rectangles and symbol views, with their matrices
// and alphas, the object itself in its own space (its own position, scale
// and rotation are not applied, the options' matrix and clip are). Other
// kinds of object draw nothing. Returns false when a symbol could not be
// drawn (logged by the symbol).
#include "platform/vector/Bitmap.h"
#include "platform/vector/classic/DisplayObject.h"

namespace platform::vector::classic {

bool drawIntoBitmap(Bitmap& target, const DisplayObject& object, const DrawOptions& options = {});

}  // namespace platform::vector::classic
