#include "game/views/twoDigits.h"

namespace corvath::games::brambletap::views {

std::string twoDigits(std::uint32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace corvath::games::brambletap::views
