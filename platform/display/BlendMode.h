#pragma once
// How a display object's pixels combine with what lies beneath (straight
// alpha throughout):
//   auto      inherit the parent's mode (the stage draws "normal")
//   normal    source over destination
//   none      copy, alpha included (opaque backdrops)
//   add       destination + source × source alpha (particles)
//   multiply  destination × source colour, over
//   screen    1 − (1 − destination)(1 − source); where the renderer refuses
//             custom modes it draws as add
//   erase     destination alpha × (1 − source alpha), colour kept; only into
//             render textures (on the screen it draws nothing)
#include <optional>
#include <string_view>

namespace platform::display {

enum class BlendMode { Auto, Normal, None, Add, Multiply, Screen, Erase };

// "auto", "normal", "none", "add", "multiply", "screen", "erase".
std::string_view blendModeName(BlendMode mode);
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace platform::display
