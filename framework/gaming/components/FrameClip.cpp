/*
 * Hands the frames to the platform animation, then multiplies the size it reports by the content
 * scale factor, once, at construction.
 */
#include "framework/gaming/components/FrameClip.h"

#include "framework/gaming/core/GameGlobals.h"

namespace corvath::gaming::components {

FrameClip::FrameClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : LayoutComponent(std::move(textures), fps) {
    const double csf = core::GameGlobals::contentScaleFactor();
    setActualSize(width() * csf, height() * csf);
}

}  // namespace corvath::gaming::components
