#pragma once
// The classic stage, the root of the classic list, made by the runtime before
// the application (so its size and frame rate are readable in the
// application's constructor). Its events: "resize" after the drawable size
// changed (never at start-up), "keyDown" (runtime::KeyboardEvent, cancelable).
// stageWidth/stageHeight are the window's drawable size in pixels. frameRate
// is the loop's. color (0xRRGGBB, default 0xFFFFFF) is the clear colour when no
// GPU root is drawn. scaleMode, align and quality are recorded only.
#include <cstdint>
#include <string>

#include "platform/vector/classic/Sprite.h"

namespace platform::runtime {
class Loop;
class Runtime;
}  // namespace platform::runtime

namespace platform::vector::classic {

struct StageOptions {
    int width = 576;
    int height = 768;
};

class Stage : public Sprite {
public:
    Stage(runtime::Loop& loop, const StageOptions& options);

    Stage* stage() const override { return const_cast<Stage*>(this); }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    double frameRate() const;
    void setFrameRate(double fps);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    std::string scaleMode = "showAll";
    std::string align = "";
    std::string quality = "high";

private:
    friend class runtime::Runtime;
    // Sets the size and dispatches "resize" when it changed.
    void resize(int width, int height);

    runtime::Loop& loop_;
    int width_;
    int height_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace platform::vector::classic
