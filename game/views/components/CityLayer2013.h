#pragma once
// CityLayer2013: the backdrop of the 2013 room, and of the menu, settings,
// credits and room list: its sky and city rows from CommonTextures.
#include <memory>
#include <string_view>

#include "game/views/components/CityLayer.h"

namespace corvath::games::brambletap::views::components {

class CityLayer2013 : public CityLayer {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.views.components::CityLayer2013";
    static void describeClass(emberlith::core::utils::ClassBuilder<CityLayer2013>& c) {
        c.base<CityLayer>()
            .constructor<bool>()
            .constructor<bool, bool>()
            .constructor<bool, bool, std::shared_ptr<Container>>();
    }

    explicit CityLayer2013(bool animateStars = true, bool animateClouds = true,
                           std::shared_ptr<Container> gameContainer = nullptr);
};

}  // namespace corvath::games::brambletap::views::components
