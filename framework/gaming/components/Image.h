#pragma once
// Image: a texture as a layout element. Its natural size is the texture's
// size times GameGlobals::contentScaleFactor() (csf, read at construction);
// rules size it from there (see LayoutComponent.h).
//
// Fill modes (consts::ImageFillMode): "scale" (the default) stretches the
// whole texture over the image; "clip" shows the part of the texture the size
// of the image, one texel per display pixel, placed by the alignments: x is
// (texture width - image width) / 2 for "center", texture width - image width
// for "right", 0 for "left" or anything else, and y likewise with "center",
// "bottom" and "top". Every size change that names a dimension makes a new
// cut and disposes the previous one; an image larger than its texture asks
// for a region beyond the edge, which draws transparent.
//
// Pivots are in display pixels at the natural scale: setActualPivots(px, py)
// stores px / csf and py / csf as the display object's pivots, and pivotX()
// and pivotY() read them back times csf.
//   auto logo = std::make_shared<Image>(texture);
//   logo->setFillMode(ImageFillMode::CLIP, "center", "bottom");
#include <memory>
#include <string>
#include <string_view>

#include "framework/gaming/components/LayoutComponent.h"
#include "platform/display/Image.h"

namespace corvath::gaming::components {

class Image : public LayoutComponent<platform::display::Image> {
public:
    using Texture = platform::display::Texture;

    explicit Image(std::shared_ptr<Texture> texture);

    // The texture the image was made with (what it cuts from).
    const std::shared_ptr<Texture> baseTexture;

    const std::string& fillMode() const { return fillMode_; }
    const std::string& hAlign() const { return hAlign_; }
    const std::string& vAlign() const { return vAlign_; }
    void setFillMode(std::string_view fillMode, std::string_view hAlign = "left",
                     std::string_view vAlign = "top");

    void setActualSize(double w, double h) override;
    double pivotX() const override;
    double pivotY() const override;
    void setActualPivots(double px, double py) override;

    using LayoutElement::layoutManager;

protected:
    // Replaces the shown cut by a new one for the current size.
    virtual void assignSubtexture();

private:
    // The shown texture back to the base one, disposing a cut.
    void showBase();

    const double csf_;
    std::string fillMode_;
    std::string hAlign_ = "left";
    std::string vAlign_ = "top";
};

}  // namespace corvath::gaming::components
