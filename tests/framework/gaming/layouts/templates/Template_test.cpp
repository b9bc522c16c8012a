/*
 * Checks a template that wraps a container and gives each added element the rules of a
 * placeholder. The slot is chosen by the element's child index, so children the container already
 * has use up slots too. Elements given the same slot hold the same rule objects, and a subclass
 * can replace the choice by overriding getElementLayouts. The remaining calls go through to the
 * wrapped container, which is why the tests compare the two.
 */
#include "framework/gaming/layouts/templates/Template.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/gaming/components/NavigationMap.h"
#include "framework/gaming/components/renderers/Card.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::layouts::templates {
namespace {

using components::renderers::test::Card;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Card::resetCards(); }
};

TEST_F(TemplateTest, OverAPagedMapFiveCardsTakeTheSlotsAfterTheHitArea) {
    auto map = std::make_shared<components::NavigationMap>();
    Template row(map);
    // The map already has one child, so the first card gets child index 1. Without this empty slot
    // each card would take the rules meant for the next one.
    row.addPlaceHolder({});  // slot 0: the map's own hit area
    for (int k = 0; k < 5; ++k) row.addPlaceHolder({$x(50 + 300 * k), $y(100)});

    std::vector<std::shared_ptr<Card>> cards;
    for (int k = 0; k < 5; ++k) {
        cards.push_back(std::make_shared<Card>());
        row.addElement(cards.back(), {$x(999)});  // rules given here are ignored
    }
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cards[k]->x(), 50 + 300 * k);
        EXPECT_EQ(cards[k]->y(), 100);
    }
    EXPECT_EQ(row.numChildren(), 6);

    // This card gets child index 6, while the placeholders end at slot 5.
    auto extra = std::make_shared<Card>();
    row.addElement(extra);
    EXPECT_TRUE(extra->getLayouts().empty()) << "past the last placeholder: no rules";

    map->setViewPortX(300);  // the placed cards scroll with the map
    // Card 1 was placed at 350, and the viewport of 300 is taken off without a call to its layout
    // here.
    EXPECT_EQ(cards[1]->x(), 50);
}

TEST_F(TemplateTest, ElementsOfOneSlotShareItsRuleObjects) {
    auto container = std::make_shared<components::Sprite>();
    Template column(container);
    column.addPlaceHolder({$x(10), $y(0)});
    auto first = std::make_shared<Card>();
    auto second = std::make_shared<Card>();
    column.addElementAt(first, 0);
    // The index given at insertion picks the slot. The first card is pushed to child index 1 but
    // keeps the rules it received from slot 0.
    column.addElementAt(second, 0);  // slot 0 again
    EXPECT_EQ(first->getLayout($x), column.placeHolders[0]->getLayoutArray()[0]);

    // The value is written into the shared rule, but the pass runs for the second card alone. The
    // first one moves when its own layout is called.
    second->setLayoutValue($x, 70);
    EXPECT_EQ(second->x(), 70);
    first->layout();
    EXPECT_EQ(first->x(), 70) << "moved by the other element's change at its next pass";
}

// Places by the count of elements added, whatever their child index.
class RowTemplate : public Template {
public:
    using Template::Template;
    void addElement(std::shared_ptr<IVisualElement> element, const Layouts& rules = {}) override {
        Template::addElement(std::move(element), rules);
        // The count must rise after the base call, which asks getElementLayouts for the rules
        // while adding. The first card is then placed with 0 and the second with 1, at x 0 and
        // 100.
        ++placed;
    }

protected:
    // The child index is ignored because the map's own child would push the first card to 100.
    Layouts getElementLayouts(std::uint32_t) override { return {$x(100 * placed)}; }

private:
    int placed = 0;
};

TEST_F(TemplateTest, ASubclassPlacesElementsByItsOwnRule) {
    auto map = std::make_shared<components::NavigationMap>();
    RowTemplate row(map);
    auto a = std::make_shared<Card>(), b = std::make_shared<Card>();
    row.addElement(a);
    row.addElement(b);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 100);
}

TEST_F(TemplateTest, ItForwardsToItsContainerWhichStillRefusesDirectPositions) {
    auto container = std::make_shared<components::Sprite>();
    Template facade(container);
    facade.setActualSize(120, 80);
    facade.setActualPosition(5, 6);
    EXPECT_EQ(container->width(), 120);
    EXPECT_EQ(facade.x(), 5);
    EXPECT_EQ(facade.layoutContext(), container->layoutContext());

    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and its type.
    EXPECT_THROW(
        {
            try {
                facade.setX(1);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Forbidden, use layouts");
                throw;
            }
        },
        std::logic_error);
    // A rotation set through the template is expected to have no effect on either object.
    facade.setRotation(1);
    EXPECT_EQ(facade.rotation(), 0);
    EXPECT_EQ(container->rotation(), 0);

    auto card = std::make_shared<Card>();
    facade.addElement(card);
    // Removal hands back the same element that was added, and the container behind the template
    // loses it too.
    EXPECT_EQ(facade.removeElementAt(0), card);
    EXPECT_EQ(container->numChildren(), 0);
}

}  // namespace
}  // namespace corvath::gaming::layouts::templates
