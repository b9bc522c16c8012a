#pragma once
// FrameClip: a frame animation as a layout element. Its natural size is its
// first frame's times GameGlobals::contentScaleFactor(), and every frame is
// stretched over its size. Playing, stopping, the current frame and looping
// are the platform animation's; it advances only while its owner keeps it on
// a juggler.
//   auto box = std::make_shared<FrameClip>(frames, 20);
//   juggler.add(box);
//   box->play();
#include <memory>
#include <vector>

#include "framework/gaming/components/LayoutComponent.h"
#include "platform/display/FrameAnimation.h"

namespace corvath::gaming::components {

class FrameClip : public LayoutComponent<platform::display::FrameAnimation> {
public:
    using Texture = platform::display::Texture;

    explicit FrameClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 12);
};

}  // namespace corvath::gaming::components
