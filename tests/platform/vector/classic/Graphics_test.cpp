/*
 * Checks the rectangles a Graphics keeps: which drawRect calls count, how their values are
 * normalised, and how they decide hit tests, bounds and the size of the sprite that owns them.
 */
#include "platform/vector/classic/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vector/classic/Sprite.h"

using namespace platform::vector::classic;
using platform::display::Rect;

TEST(Graphics, KeepsFilledRectanglesOnlyInsideAFill) {
    Graphics g;
    g.drawRect(0, 0, 5, 5);  // no fill begun
    // The colour keeps its low 24 bits and alpha 2 is clamped to 1.
    g.beginFill(0x1234567, 2);
    // A negative width runs leftwards: x 10 with width -4 is kept as x 6 with width 4.
    g.drawRect(10, 10, -4, 6);
    g.drawRect(0, 0, NAN, 3);
    g.endFill();
    g.drawRect(0, 0, 5, 5);
    ASSERT_EQ(g.fills().size(), 1u);
    EXPECT_EQ(g.fills()[0].rect, (Rect{6, 10, 4, 6}));
    EXPECT_EQ(g.fills()[0].rgb, 0x234567u);
    EXPECT_EQ(g.fills()[0].alpha, 1);
    EXPECT_TRUE(g.hitTest({6, 10}));
    EXPECT_FALSE(g.hitTest({10, 10})) << "the right edge is out";
    g.clear();
    EXPECT_TRUE(g.fills().empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(Graphics, GivesASpriteItsBoundsAndSizeThroughTheScale) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    child->setX(10);
    child->graphics().beginFill(0xFFFFFF);
    child->graphics().drawRect(0, 0, 40, 20);
    child->graphics().drawRect(50, 0, 10, 30);
    // The union spans x 0 to 50 + 10, with the gap from 40 to 50 included.
    EXPECT_EQ(child->width(), 60);
    EXPECT_EQ(parent->getBounds(parent.get()), (Rect{10, 0, 60, 30}));
    child->setWidth(30);
    EXPECT_EQ(child->scaleX(), 0.5);
    EXPECT_EQ(child->width(), 30);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(10);
    EXPECT_EQ(empty->scaleX(), 1) << "nothing changes while the size is 0";
}
