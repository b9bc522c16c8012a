#pragma once
// HelpFocus: a hint's overlay on the play screen. It darkens the whole screen
// with black at the shade's alpha, except where the spotlight (the shape of
// the helpFocus picture of GameTextures, a soft disc) is cut out around the
// hint's target. Between show() and release() it is the help layer's first
// child, behind every bubble and hand, and a child of the game juggler: each
// advance of that juggler shows it and centres the spotlight on the target,
// so the spotlight follows a falling target and stands still while the play's
// clock stands. Its fade-in (the shade from 0 to 0.7 in 500 ms) runs on the
// main juggler and redraws it at every step, also while the clock stands.
//
// The overlay is composed on the CPU by composeOverlay() and uploaded into
// one texture of the stage's size, shown by the overlay's only child: the
// pixels that drawing the shade and then erasing the spotlight's alpha would
// give, on every renderer (the software one has no erase blending). A hint
// without a target, or whose target has gone, shows the shade alone.
// release() frees the texture and the pixels; a released overlay draws and
// follows nothing any more.
//
// Held by std::shared_ptr (show() puts it on the game juggler). It takes no
// touches. The play screen is not owned: it outlives its hints.
//   auto focus = std::make_shared<HelpFocus>(game);
//   focus->show(box);          // hidden until the game juggler's next advance
//   focus->release();
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/gaming/components/Sprite.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Point.h"

namespace platform::display {
class Quad;
class Texture;
}  // namespace platform::display
namespace corvath::gaming::components {
class Image;
}
namespace corvath::gaming::effects {
class Fade;
}

namespace corvath::games::brambletap::views {
class GameView;
}

namespace corvath::games::brambletap::views::help {

class HelpFocus : public gaming::components::Sprite, public platform::display::IAnimatable {
public:
    using DisplayObject = platform::display::DisplayObject;
    using Point = platform::display::Point;

    static constexpr double SHADE_ALPHA = 0.7;
    static constexpr double FADE_MS = 500;

    // The spotlight's shape at the size it is shown: straight ARGB pixels, of
    // which only the alpha counts.
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
        bool empty() const { return width <= 0 || height <= 0; }
    };

    explicit HelpFocus(GameView& game);
    ~HelpFocus() override;

    // Follows the target (none: the shade alone) from the game juggler's next advance on.
    void show(std::shared_ptr<DisplayObject> target);
    // Off the game juggler and the help layer, the fade stopped, the drawing
    // surface freed. Once; later calls do nothing.
    void release();
    // Shows the overlay, centres the spotlight on the target and redraws.
    void advanceTime(double seconds) override;
    // Composes the overlay anew and uploads it.
    void updateTexture();

    // The target, or null when there is none or it has gone.
    std::shared_ptr<DisplayObject> target() const;
    // The target's position (its x and y) in the coordinates of `space`; none
    // without a target.
    std::optional<Point> targetPosition(const DisplayObject& space) const;

    double shadeAlpha() const;
    // The spotlight's top-left corner in the overlay; none until it has been
    // placed on a target.
    const std::optional<Point>& spotlight() const { return spotlight_; }
    const Mask& mask() const { return mask_; }
    // What the overlay shows: straight ARGB, row by row, the stage's width
    // a row; empty once released.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // The overlay's pixel at (x, y) of the stage; 0 outside it.
    std::uint32_t pixel(int x, int y) const;
    const std::shared_ptr<platform::display::Texture>& canvas() const { return canvas_; }
    bool released() const { return released_; }

    // Composes the overlay into `pixels` (straight ARGB, row by row, `width`
    // a row): black at shadeAlpha, where the mask, its top-left corner at
    // spotTopLeft (rounded to whole pixels; what lies outside is cut), takes
    // its alpha out of the shade's: alpha × (1 − mask alpha). Without a
    // place, or with an empty mask, the shade alone.
    static void composeOverlay(std::span<std::uint32_t> pixels, int width, double shadeAlpha,
                               const std::optional<Point>& spotTopLeft, const Mask& mask);

private:
    std::shared_ptr<HelpFocus> self();

    GameView* const game;  // not owned
    std::weak_ptr<DisplayObject> target_;
    std::shared_ptr<platform::display::Texture> canvas_;
    std::shared_ptr<gaming::components::Image> canvasImage_;
    std::shared_ptr<platform::display::Quad> shade_;  // its alpha is the overlay's: the fade tweens it
    std::shared_ptr<gaming::effects::Fade> fade_;
    std::vector<std::uint32_t> pixels_;
    Mask mask_;
    std::optional<Point> spotlight_;
    int width_ = 0;
    int height_ = 0;
    bool released_ = false;
};

}  // namespace corvath::games::brambletap::views::help
