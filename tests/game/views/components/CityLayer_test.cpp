/*
 * Checks the layered city backdrop: the stacking of its rows around the item layer, its creation
 * from a class reference, the sideways parallax and the final picture. Tests run on a 384 x 512
 * stage with animation off, so positions can be computed exactly and pictures repeat. A row's
 * horizontal place follows from one formula, (384 - row width) * value, where value runs from 0 to
 * 1. Since the rows are wider than the stage, that offset is never positive.
 */
#include "game/views/components/CityLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "BackdropWorld.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/CityLayer2014.h"
#include "game/views/components/helperClasses/Cloud.h"
#include "platform/display/BlendMode.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views::components {
namespace {

using emberlith::core::utils::classOf;
using gaming::components::Sprite;
using test::BackdropWorld;

// The item layer sits between the farthest row and the three nearer ones, so items pass behind
// those rows while remaining touchable.
TEST(CityLayer, StacksSkyFarRowItemLayerAndNearRowsAndOnlyTheItemLayerTakesTouches) {
    BackdropWorld world;
    auto items = std::make_shared<Sprite>();
    auto city = CityLayer::create(classOf<CityLayer2014>(), false, false, items);
    world.show(city);

    ASSERT_EQ(city->numChildren(), 6);
    EXPECT_EQ(city->getChildAt(0), city->background);
    EXPECT_EQ(city->getChildAt(1), city->cityFour);
    EXPECT_EQ(city->getChildAt(2), items);
    EXPECT_EQ(city->getChildAt(3), city->cityThree);
    EXPECT_EQ(city->getChildAt(4), city->cityTwo);
    EXPECT_EQ(city->getChildAt(5), city->cityOne);
    EXPECT_EQ(items->width(), 384);
    EXPECT_EQ(items->height(), 512);
    EXPECT_EQ(city->background->width(), 384);
    EXPECT_EQ(city->background->sky()->blendMode(), platform::display::BlendMode::None);
    EXPECT_EQ(city->background->sky()->x(), 0);
    EXPECT_EQ(city->background->sky()->y(), 0);
    for (const auto& row : {city->cityOne, city->cityTwo, city->cityThree, city->cityFour}) {
        EXPECT_DOUBLE_EQ(row->y() + row->height(), 512) << "stands on the bottom edge";
        // This is the parallax formula at 0.5, the place a row has before any call to parallax.
        EXPECT_DOUBLE_EQ(row->x(), (384 - row->width()) / 2) << "centred";
    }
    // Nearer rows are wider, so the same parallax value moves them further. The farthest must
    // still exceed 384 or it would have nothing to slide.
    EXPECT_GT(city->cityOne->width(), city->cityTwo->width());
    EXPECT_GT(city->cityTwo->width(), city->cityThree->width());
    EXPECT_GT(city->cityThree->width(), city->cityFour->width());
    EXPECT_GT(city->cityFour->width(), 384);

    // An item falling behind the nearest row is still hit; the sky and rows are not.
    auto item = std::make_shared<gaming::components::Quad>(0xFF0000);
    using namespace gaming::layouts;
    // The item covers x 100 to 120 and y 500 to 510, so (110, 505) falls inside it although three
    // rows lie above it in the child order.
    items->addElement(item, {$x(100), $y(500), $width(20), $height(10)});
    EXPECT_EQ(world.screen().hitTest({110, 505}, true), item.get());
    EXPECT_EQ(world.screen().hitTest({110, 100}, true), nullptr);
    // At the same height but beside the item, the touch finds nothing, which shows that the rows
    // do not take it themselves.
    EXPECT_EQ(world.screen().hitTest({300, 505}, true), nullptr);

    EXPECT_TRUE(city->isInstanceOf(classOf<CityLayer2014>()));
    EXPECT_TRUE(city->isInstanceOf(classOf<CityLayer>()));
    EXPECT_FALSE(city->isInstanceOf(classOf<CityLayer2013>()));
    EXPECT_FALSE(city->isInstanceOf(nullptr));
    // Leaves out the item layer, which is optional, and checks that the class reference decides
    // the concrete type.
    EXPECT_NE(
        std::dynamic_pointer_cast<CityLayer2013>(CityLayer::create(classOf<CityLayer2013>(), true, true)),
        nullptr);
}

// Covers both a null reference and a real class that does not derive from CityLayer; either one
// must throw instead of returning null.
TEST(CityLayer, CreateRefusesWhatIsNoBackdropClass) {
    BackdropWorld world;
    EXPECT_THROW(CityLayer::create(nullptr, true, true), std::logic_error);
    EXPECT_THROW(CityLayer::create(classOf<helperClasses::Cloud>(), true, true), std::logic_error);
}

// A row 484 wide would go from x = 0 at value 0 through -25 at 0.25 to -100 at 1, where its right
// edge meets 384.
TEST(CityLayer, ParallaxSlidesEveryRowFromLeftEdgeToRightEdgeWithoutShowingAnEdge) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>(false, false);
    world.show(city);
    const double y1 = city->cityOne->y();
    for (double v : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(v);
        city->parallax(v);
        for (const auto& row : {city->cityOne, city->cityTwo, city->cityThree, city->cityFour}) {
            EXPECT_DOUBLE_EQ(row->x(), (384 - row->width()) * v);
            // Together these two bounds mean that the row covers the full stage width, with no gap
            // on either side.
            EXPECT_LE(row->x(), 0);
            EXPECT_GE(row->x() + row->width(), 384);
        }
    }
    city->parallax(0);
    EXPECT_EQ(city->cityOne->x(), 0);
    EXPECT_EQ(city->cityFour->x(), 0);
    city->parallax(1);
    EXPECT_DOUBLE_EQ(city->cityOne->x() + city->cityOne->width(), 384);
    EXPECT_DOUBLE_EQ(city->cityOne->y(), y1) << "the rows keep their height";
}

TEST(CityLayer, BothVariantsLookLikeTheirReferencePicturesAtEveryParallax) {
    BackdropWorld world;
    struct Case {
        const char* name;
        emberlith::core::utils::ClassRef variant;
    };
    // Each variant is compared at three parallax values, with file names such as
    // city_layer_2013_parallax_05.png for 0.5.
    for (const Case& c : {Case{"2013", classOf<CityLayer2013>()}, Case{"2014", classOf<CityLayer2014>()}}) {
        // Both animations are off because moving stars or clouds would make the picture depend on
        // the time it was taken.
        auto city = CityLayer::create(c.variant, false, false);
        world.show(city);
        for (const auto& [value, suffix] : {std::pair{0.0, "0"}, {0.5, "05"}, {1.0, "1"}}) {
            city->parallax(value);
            const std::string reference =
                std::string("city_layer_") + c.name + "_parallax_" + suffix + ".png";
            EXPECT_TRUE(support::matchesReference(*world.shot(), reference));
        }
        // Takes this variant off before the next one is shown, so a picture holds a single city.
        world.hide(city);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components
