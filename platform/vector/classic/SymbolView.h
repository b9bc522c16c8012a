#pragma once
// An artwork symbol placed on the classic display list. Its natural size is
// the symbol's view size, and its scale stretches it freely on each axis
// (width and height write the scale). It is drawn from a raster made at its
// on-screen pixel size (the view size times the accumulated scale, rounded
// up), kept while that size stays and made again when it changes or the
// GPU context lost it; the raster is drawn with the object's alpha. Its hit
// area is its view rectangle.
//
// A symbol whose drawing is missing or does not parse logs once and shows
// nothing; a raster beyond the largest bitmap is not made.
//   auto logo = std::make_shared<SymbolView>(textures::CompanyLogo);
//   splash->addChild(logo);
//   logo->setWidth(splashWidth / 2);
#include <memory>

#include "platform/display/Texture.h"
#include "platform/vector/SymbolInfo.h"
#include "platform/vector/classic/DisplayObject.h"

namespace platform::vector::classic {

class SymbolView : public DisplayObject {
public:
    explicit SymbolView(const SymbolInfo& info);

    const SymbolInfo& info() const { return *info_; }
    double viewWidth() const { return info_->viewWidth; }
    double viewHeight() const { return info_->viewHeight; }

    display::Rect contentBounds() const override { return {0, 0, info_->viewWidth, info_->viewHeight}; }
    void render(Painter& painter, double parentAlpha) override;

    // The current raster's pixel size (0 before the first drawing) and how
    // many rasters were made so far.
    int rasterWidth() const { return rasterWidth_; }
    int rasterHeight() const { return rasterHeight_; }
    int rasterizations() const { return rasterizations_; }

private:
    bool rasterize(int width, int height, double scaleX, double scaleY);

    const SymbolInfo* info_;
    std::shared_ptr<display::Texture> raster_;
    int rasterWidth_ = 0, rasterHeight_ = 0;
    double rasterScaleX_ = 1, rasterScaleY_ = 1;
    int rasterizations_ = 0;
    bool broken_ = false;  // the drawing failed once: not tried again
};

}  // namespace platform::vector::classic
