/*
 * Stacks the sky, four city rows and an optional item container into one backdrop, with depth set
 * purely by the order of adding. The variants pass getters of the shared texture bundle, which are
 * resolved to textures before the main constructor runs. Class values serve both to build a
 * backdrop and to test which kind an existing one is.
 */
#include "game/views/components/CityLayer.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "framework/gaming/layouts/Rules.h"

namespace corvath::games::brambletap::views::components {

using namespace gaming::layouts;
using emberlith::core::utils::ClassRef;

namespace {

std::shared_ptr<CityLayer::Image> cityRow(std::shared_ptr<CityLayer::Texture> texture) {
    auto row = std::make_shared<CityLayer::Image>(std::move(texture));
    row->setTouchable(false);
    return row;
}

std::shared_ptr<textures::CommonTextures> common() {
    return emberlith::core::textures::TextureBundle::get<textures::CommonTextures>();
}

}  // namespace

CityLayer::CityLayer(std::shared_ptr<Texture> sky, std::shared_ptr<Texture> city1,
                     std::shared_ptr<Texture> city2, std::shared_ptr<Texture> city3,
                     std::shared_ptr<Texture> city4, bool animateStars, bool animateClouds,
                     std::shared_ptr<Container> gameContainer)
    : background(std::make_shared<Background>(std::move(sky), animateStars, animateClouds)),
      cityOne(cityRow(std::move(city1))),
      cityTwo(cityRow(std::move(city2))),
      cityThree(cityRow(std::move(city3))),
      cityFour(cityRow(std::move(city4))) {
    addElement(background, {$width(100)->pct(), $height(100)->pct()});
    addElement(cityFour, {$bottom(0), $hCenter(0)});
    if (gameContainer) addElement(gameContainer, {$width(100)->pct(), $height(100)->pct()});
    // Added from third to first, so the nearest row comes last and covers the others.
    for (const auto& row : {cityThree, cityTwo, cityOne}) addElement(row, {$bottom(0), $hCenter(0)});
}

// Each getter is called on the common bundle while the arguments of the delegated constructor are
// made, so the pictures are fetched before any part of the backdrop exists.
CityLayer::CityLayer(Picture sky, Picture city1, Picture city2, Picture city3, Picture city4,
                     bool animateStars, bool animateClouds, std::shared_ptr<Container> gameContainer)
    : CityLayer(std::invoke(sky, *common()), std::invoke(city1, *common()), std::invoke(city2, *common()),
                std::invoke(city3, *common()), std::invoke(city4, *common()), animateStars, animateClouds,
                std::move(gameContainer)) {}

CityLayer::~CityLayer() = default;

std::shared_ptr<CityLayer> CityLayer::create(ClassRef cityLayerClass, bool animateStars, bool animateClouds,
                                             std::shared_ptr<Container> gameContainer) {
    if (!cityLayerClass) throw std::logic_error("No backdrop class");
    // The three arguments must match a constructor the class describes, in this order. The cast
    // gives null for an object of another kind, which the next check turns into an exception.
    auto made =
        cityLayerClass->construct({animateStars, animateClouds, std::move(gameContainer)}).as<CityLayer>();
    if (!made) throw std::logic_error("Not a backdrop class: " + cityLayerClass->qualifiedName());
    return made;
}

bool CityLayer::isInstanceOf(ClassRef cityLayerClass) const {
    // Looks up the class of the object itself, not of CityLayer; if either class value is null the
    // answer is false.
    const ClassRef mine = emberlith::core::utils::classOfObject(*this);
    return mine && cityLayerClass && mine->isSubclassOf(cityLayerClass);
}

// With a backdrop 800 wide and a row 1000 wide, 0 gives x = 0, 0.5 gives -100 and 1 gives -200. A
// wider row has further to go, which makes the nearer rows slide faster. The value is not clamped.
void CityLayer::parallax(double value) {
    const double w = width();
    for (const auto& row : {cityOne, cityTwo, cityThree, cityFour})
        row->setActualPosition((w - row->width()) * value, std::numeric_limits<double>::quiet_NaN());
}

}  // namespace corvath::games::brambletap::views::components
