#include "framework/gaming/utils/AlignUtil.h"

#include "framework/core/utils/AlignUtil.h"

namespace corvath::gaming::utils {

// The asset framework's offsets follow the same rules.
double AlignUtil::alignVertical(double value, double height, std::string_view vAlign) {
    return emberlith::core::utils::AlignUtil::getVOffset(value, height, vAlign);
}

double AlignUtil::alignHorizontal(double value, double width, std::string_view hAlign) {
    return emberlith::core::utils::AlignUtil::getHOffset(value, width, hAlign);
}

}  // namespace corvath::gaming::utils
