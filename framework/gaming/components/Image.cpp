/*
 * Shows a texture either whole or as a cut matching the image's size. baseTexture stays fixed
 * while the displayed texture switches between it and a temporary cut, which this class disposes
 * when it is replaced. Both setFillMode and setActualSize lead to assignSubtexture, which returns
 * to the base before cutting again.
 */
#include "framework/gaming/components/Image.h"

#include <cmath>

#include "framework/gaming/consts/ImageFillMode.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/utils/AlignUtil.h"

namespace corvath::gaming::components {

using consts::ImageFillMode;
using utils::AlignUtil;

Image::Image(std::shared_ptr<Texture> texture)
    : LayoutComponent(texture),
      baseTexture(texture),
      csf_(core::GameGlobals::contentScaleFactor()),
      fillMode_(ImageFillMode::SCALE) {
    if (texture) LayoutComponent::setActualSize(texture->width() * csf_, texture->height() * csf_);
}

void Image::setFillMode(std::string_view fillMode, std::string_view hAlign, std::string_view vAlign) {
    fillMode_ = fillMode;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Any mode string other than SCALE is treated as a cut.
    if (fillMode_ == ImageFillMode::SCALE)
        showBase();
    else
        assignSubtexture();
}

void Image::setActualSize(double w, double h) {
    LayoutComponent::setActualSize(w, h);
    if (fillMode_ != ImageFillMode::SCALE && (!std::isnan(w) || !std::isnan(h))) assignSubtexture();
}

void Image::showBase() {
    // Without this return the base texture itself would be disposed below.
    if (texture() == baseTexture) return;
    const auto cut = texture();
    setTexture(baseTexture);
    if (cut) cut->dispose();
}

void Image::assignSubtexture() {
    showBase();
    if (!baseTexture) return;
    const double w = width(), h = height();
    // For a texture 100 wide and an image 60 wide, the second argument is -40, and "center" starts
    // the cut at x = 20.
    const double x = AlignUtil::alignHorizontal(0, w - baseTexture->width(), hAlign_);
    const double y = AlignUtil::alignVertical(0, h - baseTexture->height(), vAlign_);
    // The image keeps its size, so the cut shows one texel per display pixel.
    setTexture(Texture::fromTexture(baseTexture, {.region = {x, y, w, h}}));
}

double Image::pivotX() const {
    return LayoutComponent::pivotX() * csf_;
}

double Image::pivotY() const {
    return LayoutComponent::pivotY() * csf_;
}

void Image::setActualPivots(double px, double py) {
    // A NaN argument stays NaN through the division, so the base still leaves that pivot
    // unchanged.
    LayoutComponent::setActualPivots(px / csf_, py / csf_);
}

}  // namespace corvath::gaming::components
