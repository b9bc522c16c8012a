/*
 * Records filled rectangles as a list that drawing, bounds and hit tests read later. A pending
 * fill is copied into each rectangle, so a later beginFill leaves earlier rectangles as they were.
 */
#include "platform/vector/classic/Graphics.h"

#include <algorithm>
#include <cmath>

namespace platform::vector::classic {

void Graphics::clear() {
    fills_.clear();
    fill_.reset();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    fill_ = Pending{rgb & 0xFFFFFF, std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // One NaN or infinite argument makes the whole sum non-finite, so one test covers all four.
    if (!fill_ || !std::isfinite(x + y + width + height)) return;
    // For x 10 and width -4 this stores x 6 and width 4; x must move before the sign flips.
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    fills_.push_back({{x, y, width, height}, fill_->rgb, fill_->alpha});
}

void Graphics::endFill() {
    fill_.reset();
}

display::Rect Graphics::bounds() const {
    std::optional<display::Rect> box;
    for (const Fill& f : fills_)
        if (!f.rect.isEmpty()) box = box ? box->united(f.rect) : f.rect;
    return box ? *box : display::Rect{};
}

bool Graphics::hitTest(const display::Point& local) const {
    return std::any_of(fills_.begin(), fills_.end(), [&](const Fill& f) { return f.rect.contains(local); });
}

}  // namespace platform::vector::classic
