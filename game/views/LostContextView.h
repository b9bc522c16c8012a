#pragma once
// LostContextView: the black cover on the classic display list that the view
// navigator puts above the GPU layer while the assets are loaded again after
// the GPU context was rebuilt. Each size it is given redraws it as one black
// rectangle of that size.
#include "framework/gaming/components/classic/Sprite.h"

namespace corvath::games::brambletap::views {

class LostContextView : public gaming::components::classic::Sprite {
public:
    static constexpr std::uint32_t COLOR = 0x000000;

    // Sizes it as every classic container does, then, with both values
    // numbers, fills w x h black in place of its previous drawing.
    void setActualSize(double w, double h) override;
};

}  // namespace corvath::games::brambletap::views
