#pragma once
// The units of layout rules, compared exactly. A rule is "px" until a unit
// selector chooses another:
//   px    plain pixels
//   pct   percent of the context host's width (horizontal) or height (vertical)
//   inch  inches at the screen DPI (GameGlobals::dpi)
//   acpx  design-canvas pixels as absolute positions: scaled by the design scale
//         factor and moved by the alignment shift
//   rcpx  design-canvas pixels as distances and sizes: scaled only
#include <string_view>

namespace corvath::gaming::consts {

struct LayoutUnits {
    static constexpr std::string_view PX = "px";
    static constexpr std::string_view PCT = "pct";
    static constexpr std::string_view INCH = "inch";
    static constexpr std::string_view ACPX = "acpx";
    static constexpr std::string_view RCPX = "rcpx";
};

}  // namespace corvath::gaming::consts
