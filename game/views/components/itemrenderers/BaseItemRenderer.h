#pragma once
// BaseItemRenderer: the base of every card of the room and level carousels.
// A card is a slot of 384 x 502 design units ("rcpx"), touchable over its
// whole area, transparent parts included; the pictures and texts it holds
// take no touches. When a touch that began on the card ends (wherever it
// ends) and the card is enabled, the card's tapped() runs; a disabled card
// ignores the touch. Cards are created disabled: the carousels disable them
// while the finger drags and enable them whenever a page move starts.
//
// Visibility window: every placement of the card (the paged map lays its
// cards out again at each scroll step) shows it exactly while
// -W < x < W, W the width of its parent (the paged map) and x its new left
// edge in the map's coordinates; without a parent the visibility stays as it
// is. Cards far from the visible area are thus not drawn.
//
// The click sound (the shared GameAudioBundle's clickSound) is taken at
// construction, so the framework root must have started. The item renderer
// operations (prepare, release) do nothing here.
#include <memory>

#include "framework/core/audio/IAudio.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/renderers/IItemRenderer.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

class BaseItemRenderer : public gaming::components::Sprite,
                         public gaming::components::renderers::IItemRenderer {
public:
    using Value = gaming::binding::Value;

    BaseItemRenderer();
    ~BaseItemRenderer() override;

    // Written by the carousels only; a card acts on a tap only while it is true.
    bool enabled = false;

    void prepare(const Value& item) override;
    void release() override;
    void setActualPosition(double x, double y) override;

protected:
    // A touch that began on the card has ended while the card is enabled.
    virtual void tapped() {}
    // The design units of the card's scale in pixels: a length, floored as
    // layout sizes are.
    double rcpx(double designUnits);

    const std::shared_ptr<emberlith::core::audio::IAudio> clickSound;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
