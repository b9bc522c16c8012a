#include "game/views/twoDigits.h"

namespace corvath::games::brambletap::views {

std::string twoDigits(std::uint32_t value) {
    // Appending to the "0" (rather than prepending to the number) keeps
    // GCC 12's optimiser from a false -Wrestrict warning in release builds.
    std::string text = value < 10 ? "0" : "";
    return text += std::to_string(value);
}

}  // namespace corvath::games::brambletap::views
