#pragma once
// twoDigits(n): how the screens write a number for the player (scores,
// totals, candy counts, whole seconds): in decimal with at least two digits,
// a leading "0" below 10: "00", "05", "42", "123". Scores read "x " followed
// by it ("x 05").
#include <cstdint>
#include <string>

namespace corvath::games::brambletap::views {

std::string twoDigits(std::uint32_t value);

}  // namespace corvath::games::brambletap::views
