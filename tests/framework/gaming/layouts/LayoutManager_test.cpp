/*
 * Checks how an element's layout rules are stored and how a layout pass turns them into geometry.
 * Rules go in through addLayout, or through setLayoutValue when a single value changes. The
 * element's position and size then follow at a pass, which converts each value against the
 * parent's context. The tests use the Leaf and Box helpers, and a rotated quad whose bounds differ
 * from its unrotated size. The fixture's 640 x 960 stage on a 768 x 1024 design gives a scale of
 * 0.9375 for the design units.
 */
#include "framework/gaming/layouts/LayoutManager.h"

#include <gtest/gtest.h>

#include <numbers>

#include "LayoutTestSupport.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace corvath::gaming::layouts::test {
namespace {

using LayoutManagerTest = LayoutFixture;

// Reduces rules to their builder keys in stored order, so one comparison checks which rules are
// present and how they are sorted.
std::vector<LayoutBuilder> keys(const Layouts& rules) {
    std::vector<LayoutBuilder> out;
    for (const auto& rule : rules) out.push_back(rule->getGlobalFunc());
    return out;
}

TEST_F(LayoutManagerTest, RulesAreKeptOnePerKeySortedByOrderWithTheLaterReplacingTheEarlier) {
    Leaf element;
    // Seven rules go in and six stay: $left makes a rule under the key $x, so $left(20) replaces
    // $x(10). Sorting is by order number, with x and y at 0, width at 10, right at 30, pivotX at
    // 40 and hCenter at 50. Rules of equal order, here $x and $y, are expected with $x first.
    element.addLayout({$hCenter(0), $width(5), $x(10), $left(20), $pivotX(1), $right(3), $y(4)});
    EXPECT_EQ(keys(element.getLayouts()),
              (std::vector<LayoutBuilder>{$x, $y, $width, $right, $pivotX, $hCenter}));
    EXPECT_EQ(element.getLayout($x)->value(), 20);
    // Lookup goes by key and not by the builder that was called, so $left finds nothing although
    // it made the rule now held under $x.
    EXPECT_EQ(element.getLayout($left), nullptr);

    auto replacement = $width(9)->pct();
    element.addLayout({replacement});
    EXPECT_EQ(element.getLayout($width), replacement);
    EXPECT_EQ(element.getLayouts().size(), 6u);

    element.removeLayout($right).layout();  // no parent: the pass does nothing
    element.removeLayout($left);            // the key of no rule
    EXPECT_EQ(keys(element.getLayouts()), (std::vector<LayoutBuilder>{$x, $y, $width, $pivotX, $hCenter}));

    // The list is a copy, so clearing it leaves the element's five rules in place, but its
    // pointers lead to the same rule objects.
    auto copy = element.getLayouts();
    copy.clear();
    EXPECT_EQ(element.getLayouts().size(), 5u);
    EXPECT_EQ(element.getLayouts()[0], element.getLayout($x));  // the rules themselves
}

TEST_F(LayoutManagerTest, OnlyAPassMovesTheElementAndItReadsTheRulesAsTheyAreThen) {
    // The leaf knows its parent through the constructor and is never added as a child, so no pass
    // runs except those the test asks for.
    Box parent(nullptr, 640, 960);
    Leaf element(&parent);
    auto& manager = element.addLayout({$x(10)});
    EXPECT_EQ(element.x(), 0);
    manager.layout();
    EXPECT_EQ(element.x(), 10);

    // Changing a stored rule moves nothing by itself. The next pass reads 30 with the new unit,
    // and 30 percent of the parent's 640 is 192.
    element.getLayout($x)->setValue(30);
    std::dynamic_pointer_cast<ILayoutUnits>(element.getLayout($x))->pct();
    EXPECT_EQ(element.x(), 10);
    element.layout();
    EXPECT_EQ(element.x(), 192);
}

TEST_F(LayoutManagerTest, SetLayoutValueChangesTheValueKeepsTheUnitAndLaysOutOnlyWithAParent) {
    Box parent(nullptr, 640, 960);
    auto element = std::make_shared<Leaf>(&parent);
    parent.addElement(element, {$width(100)->rcpx()});
    // The width rule already exists, so its rcpx stays and the given acpx is ignored. Both units
    // give the same width, so the unit itself has to be compared to tell them apart.
    element->setLayoutValue($width, 50, "acpx");
    EXPECT_EQ(element->getLayout($width)->getUnits(), "rcpx");
    EXPECT_EQ(element->width(), 46);  // floor(0.9375 * 50)

    Leaf orphan;
    // With no rule for the key, one is made with the given unit. Without a parent there is nothing
    // to convert against, so no pass runs.
    orphan.setLayoutValue($width, 50, "pct");
    EXPECT_EQ(orphan.getLayout($width)->getUnits(), "pct");
    EXPECT_EQ(orphan.passes, 0);
    // An unknown unit must throw before the new rule is stored, or a height rule would be left
    // behind by the failed call.
    EXPECT_THROW(orphan.setLayoutValue($height, 5, "em"), std::logic_error);
    EXPECT_EQ(orphan.getLayout($height), nullptr);

    // A parent pointer is enough for the pass to run, even though the parent does not list this
    // leaf as a child: 25 percent of 960 is 240.
    Leaf adopted(&parent);
    adopted.setLayoutValue($y, 25, "pct");
    EXPECT_EQ(adopted.y(), 240);
}

TEST_F(LayoutManagerTest, ARuleSharedByTwoElementsMovesBothAtTheirNextPass) {
    Box parent(nullptr, 640, 960);
    auto a = std::make_shared<Leaf>(&parent), b = std::make_shared<Leaf>(&parent);
    auto shared = $x(5);
    parent.addElement(a, {shared});
    parent.addElement(b, {shared});
    // The new value lands in the rule object both elements hold, but the pass runs for a alone.
    // That leaves b at 5 until its parent lays out its children.
    a->setLayoutValue($x, 40);
    EXPECT_EQ(a->x(), 40);
    EXPECT_EQ(b->x(), 5);
    parent.layoutChildren();
    EXPECT_EQ(b->x(), 40);
}

TEST_F(LayoutManagerTest, APercentPivotFollowsThePreviousPassSize) {
    Box parent(nullptr, 640, 960);
    auto element = std::make_shared<Leaf>(&parent, 100, 10);
    parent.addElement(element, {$width(500)->rcpx(), $pivotX(50)->pct()});
    // 500 * 0.9375 is 468.75, floored to 468. The pivot rule runs after the width rule, yet takes
    // 50 percent of the 100 the element had when the pass began. The second pass starts from 468
    // and gives 234.
    EXPECT_EQ(element->width(), 468);
    EXPECT_EQ(element->pivotX(), 50);
    element->layout();
    EXPECT_EQ(element->pivotX(), 234);
}

TEST_F(LayoutManagerTest, AContainerPassLaysOutItsSubtreeInTheNewSize) {
    Box root(nullptr, 640, 960);
    auto panel = std::make_shared<Box>(&root, 10, 10);
    auto child = std::make_shared<Leaf>(panel.get());
    panel->addElement(child, {$width(50)->pct(), $vCenter(0)});
    // Adding the panel runs its pass, and its new size makes it lay out the child again: 50
    // percent of 640 is 320, and 50 percent of that is 160. The child has no height, so its
    // centred y is simply half of 960.
    root.addElement(panel, {$width(50)->pct(), $height(100)->pct()});
    EXPECT_EQ(panel->width(), 320);
    EXPECT_EQ(child->width(), 160);
    EXPECT_EQ(child->y(), 480);

    const int before = child->passes;
    root.setActualSize(1000, NaN);  // every child pass again, the grandchild inside its parent's
    EXPECT_EQ(panel->width(), 500);
    EXPECT_EQ(child->width(), 250);
    // Box lays out its children on each setActualSize that carries a number, so a pass that set
    // width and height in two calls would raise this count by two.
    EXPECT_EQ(child->passes, before + 1);
}

// A leaf over a real display object, the way components are built: its own
// geometry setters refuse, and the pass writes through the raw twins.
class QuadElement : public platform::display::Quad, public LayoutElement {
public:
    // The parent is kept as a plain pointer and read without a null check, so it must be given and
    // must outlive the element.
    QuadElement(IVisualContainer* parent, double w, double h)
        : Quad({.width = w, .height = h}), parent_(parent) {}
    void setX(double) override { throw std::logic_error("Forbidden, use layouts"); }
    void setWidth(double) override { throw std::logic_error("Forbidden, use layouts"); }
    std::shared_ptr<ILayoutContext> parentContext() const override { return parent_->layoutContext(); }
    // The qualified call is needed here and in the getters below: a plain x() would call this
    // override again without end.
    double x() const override { return Quad::x(); }
    double y() const override { return Quad::y(); }
    double width() const override { return Quad::width(); }
    double height() const override { return Quad::height(); }
    // NaN means "leave this coordinate", so a pass that sets one axis does not disturb the other.
    // Size and pivots follow the same rule.
    void setActualPosition(double x, double y) override {
        if (!std::isnan(x)) setRawX(x);
        if (!std::isnan(y)) setRawY(y);
    }
    void setActualSize(double w, double h) override {
        if (!std::isnan(w)) setRawWidth(w);
        if (!std::isnan(h)) setRawHeight(h);
    }
    double rotation() const override { return Quad::rotation(); }
    void setRotation(double radians) override { setRawRotation(radians); }
    double pivotX() const override { return Quad::pivotX(); }
    double pivotY() const override { return Quad::pivotY(); }
    void setActualPivots(double px, double py) override {
        if (!std::isnan(px)) setRawPivotX(px);
        if (!std::isnan(py)) setRawPivotY(py);
    }

private:
    IVisualContainer* parent_;
};

TEST_F(LayoutManagerTest, ARotatedElementIsSizedUnrotatedAndKeepsItsRotation) {
    Box parent(nullptr, 640, 960);
    platform::display::Sprite displayParent;  // so that bounds include the rotation
    auto quad = std::make_shared<QuadElement>(&parent, 100, 50);
    displayParent.addChild(quad);
    quad->setRotation(std::numbers::pi / 2);
    // A quarter turn swaps the bounds, so the quad made 100 x 50 reports a width of 50.
    EXPECT_NEAR(quad->width(), 50, 1e-9);

    quad->addLayout({$width(200), $height(80)}).layout();
    EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(quad->width(), 80, 1e-9);  // 200 x 80 unrotated, turned back
    EXPECT_NEAR(quad->height(), 200, 1e-9);
    EXPECT_THROW(quad->setX(1), std::logic_error);

    GameGlobals::gp_internal::resetForTests();  // a design unit now fails mid-pass
    quad->addLayout({$y(3)->acpx()});
    EXPECT_THROW(quad->layout(), std::logic_error);
    // The rotation has to come back even when an exception leaves the pass, or a failed conversion
    // would change how the element is turned.
    EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-12);
}

}  // namespace
}  // namespace corvath::gaming::layouts::test
