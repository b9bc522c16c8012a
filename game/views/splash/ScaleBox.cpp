#include "game/views/splash/ScaleBox.h"

#include <cmath>

#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::games::brambletap::views::splash {

namespace {

// The children's context: the box's view size in place of its laid-out one.
class ViewLayoutContext final : public gaming::layouts::context::BasicLayoutContext {
public:
    explicit ViewLayoutContext(ScaleBox* box) : BasicLayoutContext(box), box_(box) {}
    double width() const override { return box_->viewWidth(); }
    double height() const override { return box_->viewHeight(); }

private:
    ScaleBox* box_;  // not owned: the box owns this context
};

}  // namespace

ScaleBox::ScaleBox() {
    setLayoutContext(std::make_shared<ViewLayoutContext>(this));
}

void ScaleBox::setViewWidth(double value) {
    _viewWidth = value;
    Sprite::setActualSize(_viewWidth, _viewHeight);
}

void ScaleBox::setViewHeight(double value) {
    _viewHeight = value;
    Sprite::setActualSize(_viewWidth, _viewHeight);
}

void ScaleBox::setActualSize(double w, double h) {
    Sprite::setActualSize(w, h);
    if (std::isnan(w) || std::isnan(h)) return;
    setScaleX(w / _viewWidth);
    setScaleY(h / _viewHeight);
}

}  // namespace corvath::games::brambletap::views::splash
