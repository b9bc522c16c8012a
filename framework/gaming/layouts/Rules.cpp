/*
 * Makes the layout rules and defines what each one does to a layout target. A builder such as
 * $width allocates a Rule whose template arguments fix its order and its apply function; a
 * selector such as rcpx() then sets the unit in place and returns the same object. Nothing is
 * converted at that point: only when layout() runs does the apply function ask a context for
 * pixels and write the result to the target. The apply functions share state through that target,
 * so later orders build on what earlier ones wrote: $right reads the width and whether x was set,
 * and the centring rules read the size and the pivot.
 */
#include "framework/gaming/layouts/Rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/gaming/consts/LayoutOrder.h"
#include "framework/gaming/consts/LayoutUnits.h"
#include "framework/gaming/layouts/LayoutBase.h"
#include "framework/gaming/layouts/LayoutTarget.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"

namespace corvath::gaming::layouts {

using consts::LayoutOrder;
using consts::LayoutUnits;
using context::ILayoutContext;

// Changes this rule and returns it, not a copy, so a rule shared by several elements changes its
// unit for each of them, and the last selector called wins. shared_from_this() needs the rule to
// be owned by a shared_ptr already, which make() sees to.
std::shared_ptr<ILayout> LayoutBase::select(std::string_view unit) {
    units = std::string(unit);
    return shared_from_this();
}

std::shared_ptr<ILayout> LayoutBase::px() {
    return select(LayoutUnits::PX);
}
std::shared_ptr<ILayout> LayoutBase::pct() {
    return select(LayoutUnits::PCT);
}
std::shared_ptr<ILayout> LayoutBase::inch() {
    return select(LayoutUnits::INCH);
}
std::shared_ptr<ILayout> LayoutBase::acpx() {
    return select(LayoutUnits::ACPX);
}
std::shared_ptr<ILayout> LayoutBase::rcpx() {
    return select(LayoutUnits::RCPX);
}

// Goes through the rule's own selectors, so choosing by name and calling the selector directly
// have the same effect. The comparison is exact, including case.
std::shared_ptr<ILayout> selectUnits(ILayoutUnits& rule, std::string_view units) {
    if (units == LayoutUnits::PX) return rule.px();
    if (units == LayoutUnits::PCT) return rule.pct();
    if (units == LayoutUnits::INCH) return rule.inch();
    if (units == LayoutUnits::ACPX) return rule.acpx();
    if (units == LayoutUnits::RCPX) return rule.rcpx();
    throw std::logic_error("Unknown layout unit: " + std::string(units));
}

namespace {

// One rule class per behaviour, seen only by its builder: Order is its
// LayoutOrder value (whole numbers, as a template argument a double cannot be
// on every compiler) and Apply(P, target, O, rule) its effect.
template <std::uint32_t Order, auto Apply>
class Rule final : public LayoutBase {
public:
    using LayoutBase::LayoutBase;
    std::uint32_t getOrder() const override { return Order; }
    // Passes the rule itself rather than a number, so value and unit are read at layout time and a
    // unit selected after construction still counts.
    void layout(ILayoutContext& context, LayoutTarget& target, ILayoutContext& targetContext) override {
        Apply(context, target, targetContext, *this);
    }
};

// Runs at compile time to turn a LayoutOrder constant into a template argument. The cast drops
// fractions, so 10 and 10.5 would both become order 10 and no longer be told apart.
constexpr std::uint32_t order(double layoutOrder) {
    return static_cast<std::uint32_t>(layoutOrder);
}

// Positions come from getValueX and getValueY, which a context may shift for alignment or
// scrolling; the size rules below use getValueWidth and getValueHeight, which floor and take no
// such shift.
void applyX(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setX(p.getValueX(r));
}
void applyY(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setY(p.getValueY(r));
}
void applyWidth(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setWidth(p.getValueWidth(r));
}
void applyHeight(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setHeight(p.getValueHeight(r));
}
void applyHRatio(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    if (t.width() == 0) return;  // no ratio to keep
    // Must be taken before setWidth overwrites the width it is based on.
    const double ratio = t.height() / t.width();
    t.setWidth(p.getValueWidth(r));
    // Reads the width back from the target, so the height follows the width actually stored. A 200
    // x 100 element given a width of 50 has the ratio 0.5 and ends up 50 x 25.
    t.setHeight(ratio * t.width());
}
// The value is a margin kept on both sides, hence the factor 2, and the smaller scale wins so that
// both sizes fit. With a parent of 800 x 600, a margin of 50 px and an element of 200 x 100, the
// scales are 700 / 200 = 3.5 and 500 / 100 = 5, so the result is 700 x 350. A small element is
// enlarged, not just a large one reduced.
void applyFit(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    if (t.width() == 0 || t.height() == 0) return;  // nothing to scale
    const double factor = std::min((p.width() - 2 * p.getValueWidth(r)) / t.width(),
                                   (p.height() - 2 * p.getValueHeight(r)) / t.height());
    const double width = t.width() * factor, height = t.height() * factor;
    t.setWidth(width);
    t.setHeight(height);
}
// Has two modes. If no x was set in this pass, the element keeps its width and moves: parent 800,
// margin 20 px and width 100 give x = 680. If x was set, the left edge stays and the width
// stretches, replacing one set by $width: with x = 50 it becomes 730. Both modes need the $x and
// size rules to have run, which is why its order is higher than theirs.
void applyRight(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    if (!t.xChanged())
        t.setX(p.width() - p.getValueWidth(r) - t.width());
    else
        t.setWidth(p.width() - p.getValueX(r) - t.x());
}
void applyBottom(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    if (!t.yChanged())
        t.setY(p.height() - p.getValueHeight(r) - t.height());
    else
        t.setHeight(p.height() - p.getValueY(r) - t.y());
}
// Converts through the element's own context, not the parent's, so "pct" means a share of the
// element: 50 pct of a 200 wide element is 100.
void applyPivotX(ILayoutContext&, LayoutTarget& t, ILayoutContext& own, const ILayout& r) {
    t.setPivotX(own.getValueX(r));
}
void applyPivotY(ILayoutContext&, LayoutTarget& t, ILayoutContext& own, const ILayout& r) {
    t.setPivotY(own.getValueY(r));
}
// The value is an offset from the centre. Adding pivotX gives the place of the pivot when the box
// itself is centred: parent 800, width 200, offset 10 px and pivot 100 give 10 + 300 + 100 = 410.
// It therefore has to run after the size and pivot rules.
void applyHCenter(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setX(p.getValueX(r) + (p.width() - t.width()) / 2 + t.pivotX());
}
void applyVCenter(ILayoutContext& p, LayoutTarget& t, ILayoutContext&, const ILayout& r) {
    t.setY(p.getValueY(r) + (p.height() - t.height()) / 2 + t.pivotY());
}

using LayoutX = Rule<order(LayoutOrder::POSITION), applyX>;
using LayoutY = Rule<order(LayoutOrder::POSITION), applyY>;
using LayoutWidth = Rule<order(LayoutOrder::SIZE), applyWidth>;
using LayoutHeight = Rule<order(LayoutOrder::SIZE), applyHeight>;
using LayoutHRatio = Rule<order(LayoutOrder::SIZE), applyHRatio>;
using LayoutFit = Rule<order(LayoutOrder::SIZE), applyFit>;
using LayoutRight = Rule<order(LayoutOrder::SECOND_CONSTRAINS), applyRight>;
using LayoutBottom = Rule<order(LayoutOrder::SECOND_CONSTRAINS), applyBottom>;
using LayoutPivotX = Rule<order(LayoutOrder::PIVOTS), applyPivotX>;
using LayoutPivotY = Rule<order(LayoutOrder::PIVOTS), applyPivotY>;
using LayoutHCenter = Rule<order(LayoutOrder::THIRD_CONSTRAINS), applyHCenter>;
using LayoutVCenter = Rule<order(LayoutOrder::THIRD_CONSTRAINS), applyVCenter>;

// The key is the address of the builder function and identifies the kind of rule. A new builder
// must pass its own address, unless it is meant to count as the same rule as another.
template <class R>
std::shared_ptr<ILayoutUnits> make(double value, LayoutBuilder key) {
    return std::make_shared<R>(value, key);
}

}  // namespace

std::shared_ptr<ILayoutUnits> $x(double value) {
    return make<LayoutX>(value, &$x);
}
std::shared_ptr<ILayoutUnits> $y(double value) {
    return make<LayoutY>(value, &$y);
}
// Delegates instead of calling make with &$left, so that the rule carries the key of $x; otherwise
// one coordinate could be governed by rules under two different keys.
std::shared_ptr<ILayoutUnits> $left(double value) {
    return $x(value);
}
std::shared_ptr<ILayoutUnits> $top(double value) {
    return $y(value);
}
std::shared_ptr<ILayoutUnits> $width(double value) {
    return make<LayoutWidth>(value, &$width);
}
std::shared_ptr<ILayoutUnits> $height(double value) {
    return make<LayoutHeight>(value, &$height);
}
std::shared_ptr<ILayoutUnits> $hRatio(double value) {
    return make<LayoutHRatio>(value, &$hRatio);
}
std::shared_ptr<ILayoutUnits> $fit(double value) {
    return make<LayoutFit>(value, &$fit);
}
std::shared_ptr<ILayoutUnits> $right(double value) {
    return make<LayoutRight>(value, &$right);
}
std::shared_ptr<ILayoutUnits> $bottom(double value) {
    return make<LayoutBottom>(value, &$bottom);
}
std::shared_ptr<ILayoutUnits> $pivotX(double value) {
    return make<LayoutPivotX>(value, &$pivotX);
}
std::shared_ptr<ILayoutUnits> $pivotY(double value) {
    return make<LayoutPivotY>(value, &$pivotY);
}
std::shared_ptr<ILayoutUnits> $hCenter(double value) {
    return make<LayoutHCenter>(value, &$hCenter);
}
std::shared_ptr<ILayoutUnits> $vCenter(double value) {
    return make<LayoutVCenter>(value, &$vCenter);
}

}  // namespace corvath::gaming::layouts
