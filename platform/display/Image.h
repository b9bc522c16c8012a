#pragma once
// A texture drawn over a rectangle. Its natural size is the texture's size in
// points (the frame's when trimmed). setTexture() keeps the current size, so
// a frame of another size is stretched; readjustSize() adopts the texture's.
// An image made without a texture is 0 x 0 and takes the size of the first
// texture it is given. A null texture, or one without storage, draws nothing.
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    // Tint, 0xRRGGBB (white leaves the texture as it is).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    // "bilinear" (default) or "none" (nearest pixel).
    const std::string& smoothing() const { return smoothing_; }
    void setSmoothing(std::string mode) { smoothing_ = std::move(mode); }

    void render(Painter& painter, double parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    std::shared_ptr<Texture> texture_;
    double width_ = 0, height_ = 0;
    uint32_t color_ = 0xFFFFFF;
    std::string smoothing_ = "bilinear";
};

}  // namespace platform::display
