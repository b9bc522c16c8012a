#pragma once
// CityLayer: the night-city backdrop behind most screens. Back to front: the
// Background (sky, stars, clouds) over the whole backdrop; the farthest city
// row; the play screen's item layer, when one is given, over the whole
// backdrop; the three nearer rows, the nearest in front. The rows stand on
// the bottom edge, centred, at their own size; only the item layer takes
// touches, so items behind the nearer rows can still be tapped.
//
// The rows are wider than the backdrop, the nearer ones more: parallax(v)
// slides them from their left edges on the backdrop's left edge (0) through
// centred (0.5) to their right edges on its right edge (1). A layout pass of
// the backdrop centres them again.
//
// The variants (CityLayer2013, CityLayer2014) differ only in their pictures,
// which must be loaded (CommonTextures) before a backdrop is built. A room
// names its variant as a class value; the screens build it with create():
//   city = CityLayer::create(room->cityLayerClass, false, false, gameContainer);
//   if (!city->isInstanceOf(room->cityLayerClass)) ...   // another room's backdrop
#include <memory>
#include <string_view>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "game/textures/CommonTextures.h"
#include "game/views/components/Background.h"

namespace corvath::games::brambletap::views::components {

class CityLayer : public gaming::components::Sprite {
public:
    using Image = gaming::components::Image;
    using Texture = platform::display::Texture;
    using Container = gaming::components::Sprite;

    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.views.components::CityLayer";

    // city1 is the nearest row, city4 the farthest.
    CityLayer(std::shared_ptr<Texture> sky, std::shared_ptr<Texture> city1, std::shared_ptr<Texture> city2,
              std::shared_ptr<Texture> city3, std::shared_ptr<Texture> city4, bool animateStars = true,
              bool animateClouds = true, std::shared_ptr<Container> gameContainer = nullptr);
    ~CityLayer() override;

    // Builds the backdrop of a class value that describes the constructor
    // (animateStars, animateClouds, gameContainer), as the variants do. A
    // class that is none, or is no backdrop class, throws std::logic_error.
    static std::shared_ptr<CityLayer> create(emberlith::core::utils::ClassRef cityLayerClass,
                                             bool animateStars, bool animateClouds,
                                             std::shared_ptr<Container> gameContainer = nullptr);
    // Whether this backdrop is of that class (or of a class derived from it).
    bool isInstanceOf(emberlith::core::utils::ClassRef cityLayerClass) const;

    // Sets each row's x to (backdrop width - row width) x value, keeping its y.
    void parallax(double value);

    const std::shared_ptr<Background> background;
    const std::shared_ptr<Image> cityOne;
    const std::shared_ptr<Image> cityTwo;
    const std::shared_ptr<Image> cityThree;
    const std::shared_ptr<Image> cityFour;

protected:
    // A variant's pictures, as getters of the shared CommonTextures.
    using Picture = std::shared_ptr<Texture> (textures::CommonTextures::*)();
    CityLayer(Picture sky, Picture city1, Picture city2, Picture city3, Picture city4, bool animateStars,
              bool animateClouds, std::shared_ptr<Container> gameContainer);
};

}  // namespace corvath::games::brambletap::views::components
