#pragma once
// PickerView: what the room list and the level lists share. A horizontal
// carousel over a paged map that fills the view: one page of floor(440 s)
// pixels per card (s the design scale factor), a 500 ms page move, a drag
// threshold of 20 stage pixels; the cards are made once, in list order, by a
// data renderer through a LevelsTemplate. Cards are disabled while the finger
// drags ("screenMoving") and enabled whenever a page move starts
// ("screenChanging"), so a touch dragged past the threshold never opens a
// card while a tap, also during a glide, does. At every "screenUpdate" the
// backdrop shifts in parallax by (viewport + map width) / (content width +
// map width). A score header ("${total_score}", the candy icon and the value
// "x NN", none of it touchable) stands in the top-left corner and a back
// button in the bottom-left one.
//
// Subclasses build the cards (build, once, from their constructor),
// hold the backdrop in `city` and act on each arrival on the stage
// (arrived()).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/binding/BindableArray.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/NavigationMap.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/renderers/DataRenderer.h"
#include "game/views/components/CityLayer.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::model {
class Model;
}

namespace corvath::games::brambletap::views {

class PickerView : public gaming::components::Sprite {
public:
    using DataRenderer = gaming::components::renderers::DataRenderer;

    ~PickerView() override;

    const std::shared_ptr<model::Model> model;
    const std::shared_ptr<gaming::components::NavigationMap> map;
    // Shows the cards; its renderers are the cards in list order.
    std::unique_ptr<DataRenderer> dataRenderer;
    std::shared_ptr<components::CityLayer> city;

    const std::shared_ptr<gaming::components::TextField> headerLabel;
    const std::shared_ptr<gaming::components::Image> headerIcon;
    const std::shared_ptr<gaming::components::TextField> headerValue;
    const std::shared_ptr<gaming::components::Button> backButton;

protected:
    // The back button asks for backState.
    explicit PickerView(std::string backState);

    // Sets up the paged map for the list, renders it with the function, then
    // adds the header and the back button.
    void build(const std::shared_ptr<gaming::binding::BindableArray>& items,
               DataRenderer::FunctionRef cardFor);
    // Each time the view is added to the stage.
    virtual void arrived() {}
    // Glides to the page of the selected item, or to page 1 (the first card
    // after the advert) when none of the items is selected.
    template <class Item>
    void glideTo(const std::vector<std::shared_ptr<Item>>& items, const std::shared_ptr<Item>& selected) {
        const auto at = std::find(items.begin(), items.end(), selected);
        map->moveToScreen(selected && at != items.end() ? static_cast<std::int32_t>(at - items.begin()) : 1);
    }
    void showScore(std::uint32_t score);
    // Puts the backdrop below everything else, full size, untouchable.
    void placeBackdrop(std::shared_ptr<components::CityLayer> backdrop);

private:
    void enableCards(bool enabled);
    void updateParallax();

    platform::events::ScopedListener backListener_, addedToStage_;
};

}  // namespace corvath::games::brambletap::views
