#include "game/views/components/CityLayer2014.h"

#include <utility>

namespace corvath::games::brambletap::views::components {

namespace {
// Any instance, not only one built by class value, finds its class.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<CityLayer2014>();
using textures::CommonTextures;
}  // namespace

CityLayer2014::CityLayer2014(bool animateStars, bool animateClouds, std::shared_ptr<Container> gameContainer)
    : CityLayer(&CommonTextures::menuBackground2014, &CommonTextures::menuBackground2014City1,
                &CommonTextures::menuBackground2014City2, &CommonTextures::menuBackground2014City3,
                &CommonTextures::menuBackground2014City4, animateStars, animateClouds,
                std::move(gameContainer)) {}

}  // namespace corvath::games::brambletap::views::components
