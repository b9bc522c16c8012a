#pragma once
// Offsets of a content extent inside a box extent for an alignment keyword,
// as the layout contexts and the image component use them. Any keyword other
// than the three of its axis returns `value` unchanged.
//   AlignUtil::alignHorizontal(1000, 768, "center");   // 116
#include <string_view>

namespace corvath::gaming::utils {

class AlignUtil {
public:
    // "center": (value - height) / 2; "bottom": value - height; "top": 0.
    static double alignVertical(double value, double height, std::string_view vAlign);
    // "center": (value - width) / 2; "right": value - width; "left": 0.
    static double alignHorizontal(double value, double width, std::string_view hAlign);
};

}  // namespace corvath::gaming::utils
