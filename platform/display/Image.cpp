/*
 * Draws one texture stretched over the image's local rectangle, with its tint and the product of
 * the parent's alpha and its own.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // Tested before the swap; one positive side is enough to count as sized, so 100 x 0 stays.
    bool sized = width_ > 0 || height_ > 0;
    texture_ = std::move(texture);
    if (!sized) readjustSize();
}

void Image::readjustSize() {
    width_ = texture_ ? texture_->width() : 0;
    height_ = texture_ ? texture_->height() : 0;
}

void Image::render(Painter& painter, double parentAlpha) {
    if (!texture_) return;
    painter.drawTexture(*texture_, localBounds(), color_, parentAlpha * alpha(), smoothing_ != "none");
}

}  // namespace platform::display
