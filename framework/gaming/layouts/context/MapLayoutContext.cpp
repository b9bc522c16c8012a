/*
 * Adds the map's scrolling to the basic conversions. Going to pixels, the viewport offset is
 * subtracted after the unit conversion; going back, it is added before the unit is undone. The
 * viewport is read on each call, so a position computed earlier is out of date once the map
 * scrolls.
 */
#include "framework/gaming/layouts/context/MapLayoutContext.h"

#include <cmath>

#include "framework/gaming/components/IViewMap.h"
#include "framework/gaming/consts/LayoutUnits.h"

namespace corvath::gaming::layouts::context {

using consts::LayoutUnits;

namespace {
// Needed because the basic conversions take an unknown unit as pixels, which would add the
// viewport to it in local2ContextPosition.
bool isKnownUnit(std::string_view units) {
    return units == LayoutUnits::PX || units == LayoutUnits::PCT || units == LayoutUnits::INCH ||
           units == LayoutUnits::ACPX || units == LayoutUnits::RCPX;
}
}  // namespace

MapLayoutContext::MapLayoutContext(components::IViewMap* map) : BasicLayoutContext(map), map_(map) {}

// Floors after subtracting, so the final pixel is whole even if the viewport offset is not: 150 px
// with the viewport at 40.5 gives floor(109.5) = 109.
double MapLayoutContext::getValueX(const ILayout& rule) {
    return std::floor(getValueXInternal(rule) - map_->viewPortX());
}

double MapLayoutContext::getValueY(const ILayout& rule) {
    return std::floor(getValueYInternal(rule) - map_->viewPortY());
}

double MapLayoutContext::local2ContextPosition(double pixels, std::string_view units, bool vertical) const {
    if (!isKnownUnit(units)) return std::floor(pixels);
    // Example: on a map 400 wide with the viewport at 40, pixel 160 in "pct" is (160 + 40) / 4 =
    // 50.
    const double scrolled = pixels + (vertical ? map_->viewPortY() : map_->viewPortX());
    return std::floor(vertical ? toLayoutValueY(scrolled, units) : toLayoutValueX(scrolled, units));
}

double MapLayoutContext::local2ContextSize(double pixels, std::string_view units, bool vertical) const {
    if (!isKnownUnit(units)) return std::floor(pixels);
    // Sizes take no alignment shift, so both design units only undo the scale.
    if (units == LayoutUnits::ACPX || units == LayoutUnits::RCPX)
        return std::floor(pixels / designScaleFactor());
    // The remaining units carry no shift in the position conversion, so its inverse serves for
    // sizes too.
    return std::floor(vertical ? toLayoutValueY(pixels, units) : toLayoutValueX(pixels, units));
}

double MapLayoutContext::local2ContextX(double pixels, std::string_view units) const {
    return local2ContextPosition(pixels, units, false);
}

double MapLayoutContext::local2ContextY(double pixels, std::string_view units) const {
    return local2ContextPosition(pixels, units, true);
}

double MapLayoutContext::local2ContextWidth(double pixels, std::string_view units) const {
    return local2ContextSize(pixels, units, false);
}

double MapLayoutContext::local2ContextHeight(double pixels, std::string_view units) const {
    return local2ContextSize(pixels, units, true);
}

}  // namespace corvath::gaming::layouts::context
