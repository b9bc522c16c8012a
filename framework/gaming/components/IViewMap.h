#pragma once
// A map: a container whose children are laid out in map coordinates shifted
// by a viewport, so that moving the viewport scrolls the content. mapWidth and
// mapHeight are the size of the scrollable content, viewPortX and viewPortY the
// offset of the visible window into it, in pixels (read in whole pixels).
#include "framework/gaming/components/IVisualContainer.h"

namespace corvath::gaming::components {

class IViewMap : public virtual IVisualContainer {
public:
    virtual double mapWidth() const = 0;
    virtual double mapHeight() const = 0;
    virtual double viewPortX() const = 0;
    virtual double viewPortY() const = 0;
};

}  // namespace corvath::gaming::components
