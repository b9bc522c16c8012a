#pragma once
// ScaleBox: a classic container drawn at a fixed view size, scaled to the
// size its own layout rules give it. Setting viewWidth or viewHeight (1 x 1
// by default) gives the box that view size as its size, unscaled, so a
// $hRatio rule on the box keeps the view's proportions. setActualSize lays
// the children out as every classic container does and then, when both values
// are numbers, scales the box by w / viewWidth and h / viewHeight. Its
// children are laid out in view units: "pct" and the centring rules of a
// child read the view size, not the scaled one.
//   auto box = std::make_shared<ScaleBox>();
//   box->setViewWidth(538);
//   box->setViewHeight(538);
//   box->addElement(picture);                               // at its own view size
//   splash.addElement(box, {$hRatio(85)->pct(), $hCenter(0)});
#include "framework/gaming/components/classic/Sprite.h"

namespace corvath::games::brambletap::views::splash {

class ScaleBox : public gaming::components::classic::Sprite {
public:
    ScaleBox();

    double viewWidth() const { return _viewWidth; }
    void setViewWidth(double value);
    double viewHeight() const { return _viewHeight; }
    void setViewHeight(double value);

    void setActualSize(double w, double h) override;

private:
    double _viewWidth = 1;
    double _viewHeight = 1;
};

}  // namespace corvath::games::brambletap::views::splash
