#pragma once
// Ties the display layer to a runtime. It makes the render device on the
// runtime's window, or headless a software renderer on an ARGB8888 surface of
// the back end's largest stage size; attaches the GPU surface to the
// runtime's loop (the Setup and Present steps); clears each frame to the
// classic stage's colour unless a GPU list draws it; hands the GPU layer's pointer
// input to the current GPU list; and turns SDL's render resets into context
// loss or render-target resets. Whoever owns the runtime owns one host, made
// right after the runtime and destroyed before it:
//   auto rt = Runtime::createDesktop();
//   display::RenderHost host(*rt);
//   return rt->run(...);
// Headless it also composes and reads frames for screenshots.
#include <memory>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/Rect.h"
#include "platform/runtime/Subscription.h"
#include "platform/vector/Bitmap.h"

namespace platform::runtime {
class Runtime;
}

namespace platform::display {

class RenderDevice;

class RenderHost {
public:
    // Throws std::runtime_error("No renderer") when no renderer can be made.
    explicit RenderHost(runtime::Runtime& runtime);
    ~RenderHost();
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    // The newest host alive, or null.
    static RenderHost* current();

    RenderDevice& device() { return *device_; }
    bool supportsBlend(BlendMode mode) const;

    // Draws the GPU layer, then the classic layer, now, without moving time.
    void renderNow();
    // Straight ARGB pixels of the last composed frame within the stage.
    std::shared_ptr<vector::Bitmap> readPixels(const Rect& rect) const;
    // The whole stage as a PNG file; false (logged) when it cannot be written.
    bool writePng(const std::string& path) const;

private:
    runtime::Runtime& runtime_;
    std::unique_ptr<RenderDevice> device_;
    runtime::Subscription pointer_;
    runtime::Subscription resets_;
    runtime::Subscription clear_;
};

}  // namespace platform::display
