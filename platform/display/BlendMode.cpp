/*
 * Translates between blend modes and their names through one table, searched from the front in
 * both directions, so a name written out reads back as the same mode. Matching is exact and
 * case-sensitive.
 */
#include "platform/display/BlendMode.h"

#include <array>
#include <utility>

namespace platform::display {

namespace {
// A mode added to the enumeration needs a row here and a larger array size; without the row its
// name comes out as "auto" and cannot be read back.
constexpr std::array<std::pair<BlendMode, std::string_view>, 7> kNames{{{BlendMode::Auto, "auto"},
                                                                        {BlendMode::Normal, "normal"},
                                                                        {BlendMode::None, "none"},
                                                                        {BlendMode::Add, "add"},
                                                                        {BlendMode::Multiply, "multiply"},
                                                                        {BlendMode::Screen, "screen"},
                                                                        {BlendMode::Erase, "erase"}}};
}

std::string_view blendModeName(BlendMode mode) {
    for (auto& [m, n] : kNames)
        if (m == mode) return n;
    return "auto";
}

std::optional<BlendMode> blendModeFromName(std::string_view name) {
    for (auto& [m, n] : kNames)
        if (n == name) return m;
    return std::nullopt;
}

}  // namespace platform::display
