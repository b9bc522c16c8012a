#pragma once
// Offsets of an extent inside another for an alignment word. Any word other
// than the three known ones returns `value` itself.
#include <string_view>

namespace emberlith::core::utils {

class AlignUtil {
public:
    // "center": (value - height) / 2; "bottom": value - height; "top": 0.
    static double getVOffset(double value, double height, std::string_view vAlign);
    // "center": (value - width) / 2; "right": value - width; "left": 0.
    static double getHOffset(double value, double width, std::string_view hAlign);
};

}  // namespace emberlith::core::utils
