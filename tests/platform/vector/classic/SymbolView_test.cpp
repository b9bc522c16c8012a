/*
 * Checks the size, hit area and drawing of a view that shows an SVG symbol. The view rasters the
 * symbol at its on-screen size and keeps that raster between draws, so the tests draw through a
 * Painter onto a software screen, then look at both the pixels and the raster counter.
 */
#include "platform/vector/classic/SymbolView.h"

#include <gtest/gtest.h>

#include "platform/vector/classic/Painter.h"
#include "platform/vector/classic/Sprite.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using namespace platform::vector::classic;
using platform::display::Matrix;
using platform::display::Rect;
using platform::vector::SymbolInfo;

namespace {
constinit const SymbolInfo block{
    "textures.test::Block", "Block", 20, 10,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
    "<rect width=\"20\" height=\"10\" fill=\"#0000FF\"/></svg>"};
// The markup breaks off inside a tag, so it cannot be parsed as XML.
constinit const SymbolInfo broken{"textures.test::BrokenView", "BrokenView", 4, 4, "<svg><rect"};

void draw(support::HeadlessDisplay& screen, DisplayObject& o) {
    screen.clear(0xFFFFFFFF);
    Painter p(screen.device());
    // The object's own matrix is set here, but its alpha is left to render, which gets 1 as the
    // outer alpha.
    Painter::StateScope scope(p, o.transformationMatrix());
    o.render(p, 1);
}
}  // namespace

TEST(SymbolView, StartsAtItsViewSizeAndStretchesEachAxisOnItsOwn) {
    SymbolView view(block);
    EXPECT_EQ(view.width(), 20);
    EXPECT_EQ(view.height(), 10);
    view.setWidth(50);
    view.setHeight(5);
    EXPECT_EQ(view.scaleX(), 2.5);
    EXPECT_EQ(view.scaleY(), 0.5);
    // Local points are in unscaled symbol units, so y 9.5 hits although the view is now only 5
    // high.
    EXPECT_TRUE(view.hitTestLocal({19.5, 9.5}));
    EXPECT_FALSE(view.hitTestLocal({20, 5}));
}

TEST(SymbolView, RastersAtItsOnScreenSizeAndAgainOnlyWhenThatChanges) {
    support::HeadlessDisplay screen(64, 64);
    auto parent = std::make_shared<Sprite>();
    auto view = std::make_shared<SymbolView>(block);
    parent->addChild(view);
    parent->setScaleX(2);
    // 20 * 2 = 40 across and 10 * 1.25 = 12.5 down.
    view->setScaleY(1.25);  // 40 x 12.5 on screen
    draw(screen, *parent);
    EXPECT_EQ(view->rasterWidth(), 40);
    EXPECT_EQ(view->rasterHeight(), 13) << "rounded up";
    EXPECT_EQ(screen.pixel(39, 11), 0xFF0000FFu);
    // Row 12 is covered only from 12 to 12.5, so blue mixes with the white there.
    EXPECT_NE(screen.pixel(39, 12), 0xFFFFFFFFu) << "the half-covered last row";
    EXPECT_EQ(screen.pixel(40, 5), 0xFFFFFFFFu);
    draw(screen, *parent);
    EXPECT_EQ(view->rasterizations(), 1) << "the same size keeps its raster";
    parent->setScaleX(3);
    draw(screen, *parent);
    EXPECT_EQ(view->rasterizations(), 2);
    EXPECT_EQ(view->rasterWidth(), 60);
    EXPECT_EQ(screen.pixel(59, 0), 0xFF0000FFu);
}

TEST(SymbolView, IsDrawnWithItsAlphaAndNotAtAllWhenItsDrawingIsBroken) {
    support::HeadlessDisplay screen(32, 32);
    SymbolView view(block);
    view.setAlpha(0.5);
    draw(screen, view);
    uint32_t px = screen.pixel(5, 5);
    // Half blue over white leaves blue at 255 and brings red down to about 128.
    EXPECT_NEAR(int(px & 0xFF), 255, 1);
    EXPECT_NEAR(int((px >> 16) & 0xFF), 128, 2);

    support::LogCapture log;
    SymbolView bad(broken);
    draw(screen, bad);
    draw(screen, bad);
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(bad.rasterizations(), 1) << "a broken drawing is not tried again";
    EXPECT_TRUE(log.contains("BrokenView")) << log.text();
}
