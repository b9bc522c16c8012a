/*
 * Works out where an extent starts inside another: for value 100 and an extent of 40, "center"
 * gives 30, "bottom" or "right" 60, and "top" or "left" 0.
 */
#include "framework/core/utils/AlignUtil.h"

namespace emberlith::core::utils {

double AlignUtil::getVOffset(double value, double height, std::string_view vAlign) {
    if (vAlign == "center") return (value - height) / 2;
    if (vAlign == "bottom") return value - height;
    if (vAlign == "top") return 0;
    return value;
}

double AlignUtil::getHOffset(double value, double width, std::string_view hAlign) {
    if (hAlign == "center") return (value - width) / 2;
    if (hAlign == "right") return value - width;
    if (hAlign == "left") return 0;
    return value;
}

}  // namespace emberlith::core::utils
