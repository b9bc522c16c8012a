/*
 * Draws a hint's dark overlay by composing pixels in memory and uploading them to one texture. Two
 * clocks feed it: the fade's tween changes the alpha of shade_, and the game juggler's advance
 * moves spotlight_; both end in updateTexture(), which recomposes from the current values. The
 * constructor fixes the size and renders the mask once, show() attaches the overlay, and release()
 * ends it for good, so a later hint needs a new object.
 */
#include "game/views/help/HelpFocus.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "artwork/textures/Symbols.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/textures/GameTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Symbol.h"

namespace corvath::games::brambletap::views::help {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using gaming::core::GameGlobals;
using platform::display::Matrix;
using platform::display::Painter;
using platform::display::Texture;
using platform::vector::Bitmap;

namespace {

// The spotlight's shape at the size the helpFocus picture shows (its texture's
// size times the content scale factor, as an image of it would be), drawn
// from the same artwork.
HelpFocus::Mask spotlightMask(const std::shared_ptr<Texture>& picture) {
    // An empty mask is a valid result: composeOverlay() then draws the plain shade.
    if (!picture) {
        Log::error("HelpFocus: the spotlight's picture is not loaded; the hint shows no spotlight");
        return {};
    }
    const double csf = GameGlobals::contentScaleFactor();
    const double width = std::round(picture->width() * csf), height = std::round(picture->height() * csf);
    if (!Bitmap::isValidSize(width, height)) return {};
    Bitmap drawing({.width = width, .height = height});
    const auto& symbol = ::textures::game::HelpFocus;
    // The symbol is scaled from its own view size to the target's on each axis, so the mask fills
    // the bitmap exactly.
    platform::vector::drawSymbol(
        drawing, symbol, {.matrix = Matrix::scaling(width / symbol.viewWidth, height / symbol.viewHeight)});
    HelpFocus::Mask mask{int(width), int(height), std::vector<std::uint32_t>(std::size_t(width * height))};
    drawing.copyStraightArgb(mask.argb.data(), mask.width * 4);
    return mask;
}

// A place rounded to a whole pixel, kept within a range any bitmap fits in.
long long wholePixel(double v) {
    // Halves round up: 2.5 gives 3 and -2.5 gives -2. The clamp keeps the cast defined and leaves
    // room to add the mask's size later; callers must exclude NaN, which clamp would let through.
    return static_cast<long long>(std::clamp(std::floor(v + 0.5), -1e9, 1e9));
}

}  // namespace

HelpFocus::HelpFocus(GameView& game)
    : game(&game),
      shade_(std::make_shared<platform::display::Quad>(platform::display::QuadOptions{.color = 0x000000})),
      mask_(spotlightMask(TextureBundle::get<textures::GameTextures>()->helpFocus())) {
    setTouchable(false);
    const auto stage = GameGlobals::stageSize();
    // Without a usable stage size width_ and height_ stay 0 and canvas_ stays null, which makes
    // updateTexture() return early.
    if (Bitmap::isValidSize(std::round(stage.x), std::round(stage.y))) {
        width_ = int(std::round(stage.x));
        height_ = int(std::round(stage.y));
        canvas_ = Texture::empty(width_, height_);
        canvasImage_ = std::make_shared<gaming::components::Image>(canvas_);
        canvasImage_->setTouchable(false);
        addElement(canvasImage_, {$width(100)->pct(), $height(100)->pct()});
    } else {
        Log::error("HelpFocus: no stage size; the hint shows no overlay");
    }
    // shade_ is not added as a child; it just holds the alpha that the fade tweens and
    // updateTexture() reads.
    shade_->setAlpha(SHADE_ALPHA);
    updateTexture();
}

HelpFocus::~HelpFocus() {
    if (fade_) fade_->dispose();
}

std::shared_ptr<HelpFocus> HelpFocus::self() {
    // shared_from_this() needs an owning shared_ptr, so this must not be called from the
    // constructor or destructor.
    return std::static_pointer_cast<HelpFocus>(shared_from_this());
}

void HelpFocus::show(std::shared_ptr<DisplayObject> target) {
    if (released_) return;
    // Kept as a weak pointer, so the hint does not keep its target alive.
    target_ = target;
    game->helpContainer->addElementAt(self(), 0, {$width(100)->pct(), $height(100)->pct()});
    // Hidden because the spotlight has no place until advanceTime() has run.
    setVisible(false);
    game->juggler->add(self());
    if (fade_) fade_->dispose();
    // The end alpha comes before the start alpha: the shade goes from 0 to 0.7.
    fade_ = std::make_shared<gaming::effects::Fade>(shade_, FADE_MS, SHADE_ALPHA, 0.0);
    fade_->setTransition("linear");
    fade_->play();
    if (auto tween = fade_->tween()) {
        // The overlay owns the fade; a strong pointer in its tween's callback could form a cycle
        // that keeps both alive.
        std::weak_ptr<HelpFocus> weak = self();
        tween->onUpdate = [weak] {
            if (auto focus = weak.lock()) focus->updateTexture();
        };
    }
}

void HelpFocus::release() {
    if (released_) return;
    released_ = true;
    // Leaving the juggler and the layer may drop the last outside references; this one keeps the
    // object alive until the method ends.
    auto keep = self();
    game->juggler->remove(this);
    if (fade_) {
        fade_->dispose();
        fade_ = nullptr;
    }
    if (parent() == game->helpContainer.get()) game->helpContainer->removeElement(keep);
    // Each hint makes an overlay of the stage's size: give it back at once.
    if (canvas_) canvas_->dispose();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint32_t>().swap(pixels_);
    mask_ = {};
    spotlight_.reset();
}

void HelpFocus::advanceTime(double) {
    if (released_) return;
    setVisible(true);
    // Turns the target's position into the mask's top-left corner: a target at (300, 400) with a
    // 120 x 120 mask gives (240, 340). A lost target clears the previous place.
    if (auto at = targetPosition(*this); at && !mask_.empty())
        spotlight_ = Point{at->x - mask_.width / 2.0, at->y - mask_.height / 2.0};
    else
        spotlight_.reset();
    updateTexture();
}

void HelpFocus::updateTexture() {
    if (released_ || !canvas_) return;
    pixels_.resize(std::size_t(width_) * height_);
    // Composed from scratch each time, so the hole at the spotlight's former place closes.
    composeOverlay(pixels_, width_, shadeAlpha(), spotlight_, mask_);
    canvas_->upload(std::span<const std::uint32_t>(pixels_));
}

std::shared_ptr<platform::display::DisplayObject> HelpFocus::target() const {
    return target_.lock();
}

std::optional<platform::display::Point> HelpFocus::targetPosition(const DisplayObject& space) const {
    auto shown = target();
    if (!shown) return std::nullopt;
    const Point at{shown->x(), shown->y()};
    const auto* layer = shown->parent();
    // The target's x and y are in its parent's coordinates, so they pass through global ones into
    // `space`; without a parent they are used unchanged.
    return layer ? space.globalToLocal(layer->localToGlobal(at)) : at;
}

double HelpFocus::shadeAlpha() const {
    return shade_->alpha();
}

std::uint32_t HelpFocus::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
    return pixels_[std::size_t(y) * width_ + x];
}

void HelpFocus::composeOverlay(std::span<std::uint32_t> pixels, int width, double shadeAlpha,
                               const std::optional<Point>& spotTopLeft, const Mask& mask) {
    if (width <= 0) return;
    // NaN would pass through clamp and has no meaningful rounding, so it counts as transparent.
    const double alpha = std::isnan(shadeAlpha) ? 0 : std::clamp(shadeAlpha, 0.0, 1.0);
    // The alpha goes into the top byte and the colour bytes stay 0: 0.5 gives 128, hence
    // 0x80000000.
    std::fill(pixels.begin(), pixels.end(), std::uint32_t(std::lround(alpha * 255)) << 24);  // black
    const bool placed = spotTopLeft && std::isfinite(spotTopLeft->x) && std::isfinite(spotTopLeft->y);
    // The size check keeps the row spans below inside the mask's pixels.
    if (!placed || mask.empty() || mask.argb.size() != std::size_t(mask.width) * mask.height) return;
    const auto height = static_cast<long long>(pixels.size() / std::size_t(width));
    const long long left = wholePixel(spotTopLeft->x), top = wholePixel(spotTopLeft->y);
    // Cuts the mask to the overlay. With left = -20, a mask 100 wide and an overlay 800 wide, x0
    // is 0 and x1 is 80, so each row reads mask columns 20 to 99.
    const long long x0 = std::max(0LL, left), x1 = std::min<long long>(width, left + mask.width);
    const long long y0 = std::max(0LL, top), y1 = std::min<long long>(height, top + mask.height);
    // x0 < x1 also guards the count: a mask wholly beside the overlay would give a negative
    // difference, which wraps to a huge size_t.
    for (long long y = y0; y < y1 && x0 < x1; ++y) {
        const auto count = std::size_t(x1 - x0);
        Painter::composeErase(
            pixels.subspan(std::size_t(y * width + x0), count),
            std::span(mask.argb).subspan(std::size_t((y - top) * mask.width + (x0 - left)), count));
    }
}

}  // namespace corvath::games::brambletap::views::help
