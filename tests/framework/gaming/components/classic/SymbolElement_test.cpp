/*
 * Checks that a vector symbol behaves as a layout element in a classic container. A small blue
 * symbol is added with rules, its size and position are read back, and the first test also renders
 * the container and probes pixels at the edges. The second test covers rules that keep the
 * symbol's ratio and a size that passes through zero.
 */
#include "framework/gaming/components/classic/SymbolElement.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/gaming/components/classic/Sprite.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/vector/classic/Painter.h"
#include "support/HeadlessDisplay.h"

namespace corvath::gaming::components::classic {
namespace {

using namespace layouts;
using platform::vector::SymbolInfo;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Twice as wide as high and blue all over, so ratios are easy to follow and any covered pixel has
// one colour.
constinit const SymbolInfo block{
    "textures.test::LaidOutBlock", "LaidOutBlock", 40, 20,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#0000FF\"/></svg>"};

TEST(SymbolElement, FillsAClassicContainerAtHundredPercentByHundredPercent) {
    support::HeadlessDisplay screen(128, 96);
    Sprite container;
    container.setActualSize(100, 60);
    auto symbol = std::make_shared<SymbolElement>(block);
    EXPECT_EQ(symbol->width(), 40);  // a fresh one is its view size
    EXPECT_EQ(symbol->height(), 20);
    container.addElement(symbol, {$width(100)->pct(), $height(100)->pct()});
    EXPECT_EQ(symbol->width(), 100);
    EXPECT_EQ(symbol->height(), 60);

    // White marks what the symbol did not reach. With 100 x 60 covered from the origin, (99, 59)
    // is the last blue pixel, while x = 100 and y = 60 are the first ones outside.
    screen.clear(0xFFFFFFFF);
    {
        platform::vector::classic::Painter p(screen.device());
        container.render(p, 1);
    }
    EXPECT_EQ(screen.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(99, 59), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(100, 30), 0xFFFFFFFFu);
    EXPECT_EQ(screen.pixel(50, 60), 0xFFFFFFFFu);

    container.setActualSize(50, NaN);  // follows its container
    EXPECT_EQ(symbol->width(), 50);
    EXPECT_EQ(symbol->height(), 60);
}

TEST(SymbolElement, KeepsItsRatioUnderHRatioAndComesBackFromASizeOfZero) {
    Sprite container;
    container.setActualSize(200, 400);
    auto symbol = std::make_shared<SymbolElement>(block);
    // 50 % of 200 gives a width of 100, and the 40 to 20 ratio a height of 50. Centring then gives
    // (200 - 100) / 2 = 50 and (400 - 50) / 2 = 175.
    container.addElement(symbol, {$hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
    EXPECT_EQ(symbol->width(), 100);
    EXPECT_EQ(symbol->height(), 50);
    EXPECT_EQ(symbol->x(), 50);
    EXPECT_EQ(symbol->y(), 175);

    // A zero size must not stick: the width can be set again afterwards, while the height, given
    // as NaN, stays 0.
    symbol->setActualSize(0, 0);
    symbol->setActualSize(80, NaN);
    EXPECT_EQ(symbol->width(), 80);
    EXPECT_EQ(symbol->height(), 0);
    EXPECT_THROW(symbol->setActualPivots(1, NaN), std::logic_error);
}

}  // namespace
}  // namespace corvath::gaming::components::classic
