#pragma once
// What a back end (or a test, through Runtime's inject functions) feeds into
// step 1 of the loop. Pointer positions are in stage pixels; the mouse's left
// button is pointer 0, fingers are 1, 2, ... by SDL finger id.
#include <cstdint>
#include <variant>

namespace platform::runtime {

enum class PointerPhase { Began, Moved, Ended };

struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    double x = 0;
    double y = 0;
    double timestampSec = 0;  // the loop clock when handled (set by the runtime)
};

// The order of the pointer chain: the classic list's hit test first, then the
// GPU list's queue. Within a layer, handlers run in registration order.
enum class InputLayer { Classic, Gpu };

struct KeyInput {
    std::int32_t keyCode = 0;
};

// Inputs of the activation state machine.
enum class LifecycleSignal { FocusLost, FocusGained, Minimized, Restored, Background, Foreground };

struct ResizeInput {
    int width = 0;
    int height = 0;
    bool request = false;  // a test's request, applied through the back end first
};

// SDL's render-device reset (the GPU context is lost) and render-targets reset
// (render textures lost their content, the context stays).
enum class RenderReset { DeviceReset, TargetsReset };

// The window's close button or the system asking the application to quit.
struct QuitInput {};

using BackendEvent =
    std::variant<PointerInput, KeyInput, LifecycleSignal, ResizeInput, RenderReset, QuitInput>;

}  // namespace platform::runtime
