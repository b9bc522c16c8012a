#pragma once
// The paging direction of a NavigationMap. Any value other than HORIZONTAL
// pages vertically.
#include <string_view>

namespace corvath::gaming::consts {

struct Direction {
    static constexpr std::string_view VERTICAL = "vertical";
    static constexpr std::string_view HORIZONTAL = "horizontal";
};

}  // namespace corvath::gaming::consts
