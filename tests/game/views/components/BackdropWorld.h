#pragma once
// What the backdrop tests share: a started framework root on a headless stage
// (384 x 512 by default, so the design canvas draws at half size), the
// globals the layout engine reads, a started GPU list whose root is a
// container of the stage's size, and CommonTextures loaded. Nothing shared
// outlives it.
//   BackdropWorld world;
//   auto city = std::make_shared<CityLayer2013>();
//   world.show(city);
//   world.rt().runFrames(10);
#include <memory>

#include "framework/gaming/components/Sprite.h"
#include "platform/display/GpuList.h"
#include "platform/display/Juggler.h"
#include "platform/vector/Bitmap.h"
#include "support/FrameworkRoot.h"

namespace corvath::games::brambletap::views::components::test {

struct BackdropWorldOptions {
    int width = 384;
    int height = 512;
    double frameRate = 64;
};

class BackdropWorld {
public:
    explicit BackdropWorld(const BackdropWorldOptions& options = {});
    ~BackdropWorld();
    BackdropWorld(const BackdropWorld&) = delete;
    BackdropWorld& operator=(const BackdropWorld&) = delete;

    support::HeadlessRuntime& rt() { return framework_->rt; }
    gaming::components::Sprite& screen() { return *screen_; }
    platform::display::Juggler& mainJuggler() { return gpu_->juggler(); }

    // Adds the element over the whole screen, as a full-screen view does.
    void show(const std::shared_ptr<gaming::components::IVisualElement>& element);
    void hide(const std::shared_ptr<gaming::components::IVisualElement>& element);
    // The whole stage as it is drawn now.
    std::shared_ptr<platform::vector::Bitmap> shot();

private:
    std::unique_ptr<support::FrameworkRoot> framework_;
    std::unique_ptr<platform::display::GpuList> gpu_;
    std::shared_ptr<gaming::components::Sprite> screen_;
    int width_, height_;
};

}  // namespace corvath::games::brambletap::views::components::test
