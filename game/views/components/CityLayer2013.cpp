#include "game/views/components/CityLayer2013.h"

#include <utility>

namespace corvath::games::brambletap::views::components {

namespace {
// Any instance, not only one built by class value, finds its class.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<CityLayer2013>();
using textures::CommonTextures;
}  // namespace

CityLayer2013::CityLayer2013(bool animateStars, bool animateClouds, std::shared_ptr<Container> gameContainer)
    : CityLayer(&CommonTextures::menuBackground2013, &CommonTextures::menuBackground2013City1,
                &CommonTextures::menuBackground2013City2, &CommonTextures::menuBackground2013City3,
                &CommonTextures::menuBackground2013City4, animateStars, animateClouds,
                std::move(gameContainer)) {}

}  // namespace corvath::games::brambletap::views::components
