/*
 * Builds a small stage on which a single backdrop can be shown, hidden and photographed without
 * the rest of the game. Construction clears the shared state, starts the root, fills in the sizes
 * the layout needs, starts the GPU list and then loads the common textures, each step resting on
 * the earlier ones. Destruction runs the other way and clears the shared state again, so that the
 * next world starts afresh.
 */
#include "BackdropWorld.h"

#include <gtest/gtest.h>

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/textures/CommonTextures.h"

namespace corvath::games::brambletap::views::components::test {

using emberlith::core::textures::TextureBundle;
using gaming::core::GameGlobals;

namespace {
void resetShared() {
    emberlith::core::utils::SingletonLocator::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
    TextureBundle::resetForTests();
    GameGlobals::gp_internal::resetForTests();
}
}  // namespace

BackdropWorld::BackdropWorld(const BackdropWorldOptions& o) : width_(o.width), height_(o.height) {
    // Clears whatever an earlier test left before the new root registers anything.
    resetShared();
    framework_ = std::make_unique<support::FrameworkRoot>(
        support::HeadlessRuntimeOptions{.width = o.width, .height = o.height, .frameRate = o.frameRate});
    framework_->startWithGpuContext();
    // The 768 x 1024 design canvas on the default 384 x 512 stage gives a scale of one half, so
    // 220 design units become 110 on the stage.
    GameGlobals::gp_internal::setDesignSize({768, 1024});
    GameGlobals::gp_internal::setStageSize({double(o.width), double(o.height)});

    gpu_ = std::make_unique<platform::display::GpuList>(
        [] { return std::make_shared<gaming::components::Sprite>(); },
        platform::display::Rect{0, 0, double(o.width), double(o.height)});
    gpu_->start();
    rt().runFrames(1);
    screen_ = std::dynamic_pointer_cast<gaming::components::Sprite>(gpu_->root());
    EXPECT_NE(screen_, nullptr);
    screen_->setActualSize(o.width, o.height);

    bool loaded = false;
    TextureBundle::get<textures::CommonTextures>()->load()->then([&loaded] { loaded = true; });
    // Loading gets at most 5000 virtual milliseconds and ends at the first step that completes it.
    for (int ms = 0; !loaded && ms < 5000; ++ms) rt().advance(1);
    EXPECT_TRUE(loaded) << "CommonTextures did not load";
}

// Releases the screen before the list that owns its tree, and the list before the framework it
// runs on; the shared state goes last, when nothing here uses it.
BackdropWorld::~BackdropWorld() {
    screen_.reset();
    gpu_.reset();
    framework_.reset();
    resetShared();
}

void BackdropWorld::show(const std::shared_ptr<gaming::components::IVisualElement>& element) {
    using namespace gaming::layouts;
    // The percentage rules make the element follow the screen's size instead of keeping its own.
    screen_->addElement(element, {$width(100)->pct(), $height(100)->pct()});
}

void BackdropWorld::hide(const std::shared_ptr<gaming::components::IVisualElement>& element) {
    screen_->removeElement(element);
}

std::shared_ptr<platform::vector::Bitmap> BackdropWorld::shot() {
    // Renders first, so the pixels show changes made since the last frame.
    rt().display().renderNow();
    return rt().display().readPixels({0, 0, double(width_), double(height_)});
}

}  // namespace corvath::games::brambletap::views::components::test
