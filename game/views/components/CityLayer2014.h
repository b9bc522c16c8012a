/*
 * Declares a backdrop variant that can be built directly or through its class value, adding no
 * state of its own to CityLayer.
 */
#pragma once
// CityLayer2014: the backdrop of the 2014 room, its sky and city rows from
// CommonTextures.
#include <memory>
#include <string_view>

#include "game/views/components/CityLayer.h"

namespace corvath::games::brambletap::views::components {

class CityLayer2014 : public CityLayer {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.views.components::CityLayer2014";
    // Each argument count the defaults allow is listed as its own constructor. CityLayer::create
    // passes three arguments, so the last entry must stay.
    static void describeClass(emberlith::core::utils::ClassBuilder<CityLayer2014>& c) {
        c.base<CityLayer>()
            .constructor<bool>()
            .constructor<bool, bool>()
            .constructor<bool, bool, std::shared_ptr<Container>>();
    }

    explicit CityLayer2014(bool animateStars = true, bool animateClouds = true,
                           std::shared_ptr<Container> gameContainer = nullptr);
};

}  // namespace corvath::games::brambletap::views::components
