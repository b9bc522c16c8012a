/*
 * Converts rule values to pixels and pixels back to rule values. Both axes share position() and
 * inverse(), with a flag choosing the axis; inverse() undoes position() unit by unit, so a change
 * to one needs the matching change in the other. Positions reach position() through the virtual
 * getValueXInternal and getValueYInternal, while sizes use these too, except for the design units,
 * and are then floored.
 */
#include "framework/gaming/layouts/context/BasicLayoutContext.h"

#include <algorithm>
#include <cmath>

#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/consts/LayoutUnits.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/utils/AlignUtil.h"

namespace corvath::gaming::layouts::context {

using consts::LayoutUnits;
using core::GameGlobals;
using utils::AlignUtil;

namespace {
bool isDesignUnit(std::string_view units) {
    return units == LayoutUnits::ACPX || units == LayoutUnits::RCPX;
}
}  // namespace

BasicLayoutContext::BasicLayoutContext(components::IVisualElement* host, std::string hAlign,
                                       std::string vAlign)
    : _host(host), _hAlign(std::move(hAlign)), _vAlign(std::move(vAlign)) {}

double BasicLayoutContext::width() const {
    return _host->width();
}

double BasicLayoutContext::height() const {
    return _host->height();
}

// Example: a design of 800 x 600 on a stage of 1600 x 900 gives max(2, 1.5) = 2, so the scaled
// canvas is 1600 x 1200 and overflows the stage by 300 vertically.
double BasicLayoutContext::designScaleFactor() const {
    const auto design = GameGlobals::designSize();
    const auto stage = GameGlobals::stageSize();
    return std::max(stage.x / design.x, stage.y / design.y);
}

double BasicLayoutContext::getTextureShiftX(double scaledDesignWidth) const {
    return AlignUtil::alignHorizontal(scaledDesignWidth, GameGlobals::stageSize().x, _hAlign);
}

double BasicLayoutContext::getTextureShiftY(double scaledDesignHeight) const {
    return AlignUtil::alignVertical(scaledDesignHeight, GameGlobals::stageSize().y, _vAlign);
}

double BasicLayoutContext::hostExtent(bool vertical) const {
    // Through the overridable size, so a context can lay children out in
    // units other than its host's pixels.
    return vertical ? height() : width();
}

// Scales the design extent by the same factor as position(), so the shift is in stage pixels and
// can be subtracted after scaling.
double BasicLayoutContext::shift(bool vertical) const {
    const auto design = GameGlobals::designSize();
    const double s = designScaleFactor();
    return vertical ? getTextureShiftY(design.y * s) : getTextureShiftX(design.x * s);
}

// A unit that matches no branch counts as pixels. With the scale 2 and a vertical overflow of 300
// centred, the shift is 150, so 100 acpx is y = 2 * 100 - 150 = 50, while 100 rcpx is 200.
double BasicLayoutContext::position(const ILayout& rule, bool vertical) const {
    const auto& units = rule.getUnits();
    const double v = rule.value();
    if (units == LayoutUnits::PCT) return v * (hostExtent(vertical) / 100);
    if (units == LayoutUnits::INCH) return v * GameGlobals::dpi();
    if (units == LayoutUnits::ACPX) return designScaleFactor() * v - shift(vertical);
    if (units == LayoutUnits::RCPX) return designScaleFactor() * v;
    return v;
}

double BasicLayoutContext::inverse(double pixels, std::string_view units, bool vertical) const {
    if (units == LayoutUnits::PCT) return pixels / (hostExtent(vertical) / 100);
    if (units == LayoutUnits::INCH) return pixels / GameGlobals::dpi();
    // Adds the shift before dividing, the reverse of the order in position(): (50 + 150) / 2 =
    // 100.
    if (units == LayoutUnits::ACPX) return (pixels + shift(vertical)) / designScaleFactor();
    if (units == LayoutUnits::RCPX) return pixels / designScaleFactor();
    return pixels;
}

double BasicLayoutContext::getValueXInternal(const ILayout& rule) const {
    return position(rule, false);
}

double BasicLayoutContext::getValueYInternal(const ILayout& rule) const {
    return position(rule, true);
}

// Sizes take no alignment shift.
double BasicLayoutContext::getValueWidth(const ILayout& rule) {
    // Handled apart because getValueXInternal would subtract the alignment shift from an "acpx"
    // value, which has no meaning for a length. Here both design units give the same size.
    if (isDesignUnit(rule.getUnits())) return std::floor(designScaleFactor() * rule.value());
    return std::floor(getValueXInternal(rule));
}

double BasicLayoutContext::getValueHeight(const ILayout& rule) {
    if (isDesignUnit(rule.getUnits())) return std::floor(designScaleFactor() * rule.value());
    return std::floor(getValueYInternal(rule));
}

double BasicLayoutContext::toLayoutValueX(double pixels, std::string_view units) const {
    return inverse(pixels, units, false);
}

double BasicLayoutContext::toLayoutValueY(double pixels, std::string_view units) const {
    return inverse(pixels, units, true);
}

}  // namespace corvath::gaming::layouts::context
