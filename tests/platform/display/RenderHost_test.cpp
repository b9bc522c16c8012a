/*
 * Runs a GPU display list inside a headless runtime and checks what reaches the screen, where
 * pointer input goes and what a render reset does to the context. Changes to the scene reach the
 * pixels only with the next frame, from runFrames or renderNow, so a frame comes before each pixel
 * check. The classic stage sits beside the GPU list: it supplies the clear colour until the list
 * draws, and its handlers can take a press away from the list.
 */
#include "platform/display/RenderHost.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "support/HeadlessRuntime.h"
#include "support/Screenshot.h"
#include "support/TestPaths.h"

using namespace platform::display;
using platform::runtime::PointerInput;
using platform::runtime::PointerPhase;
using platform::runtime::RenderReset;

namespace {
struct Scene {
    // Declared before the GPU list so that the runtime is built first and destroyed last.
    support::HeadlessRuntime rt{{.width = 32, .height = 24, .maxWidth = 40, .maxHeight = 40}};
    GpuList gpu{[] { return std::make_shared<Sprite>(); }, {0, 0, 32, 24}};
    std::shared_ptr<Quad> quad =
        std::make_shared<Quad>(QuadOptions{.width = 5, .height = 5, .color = 0xFF0000});
    // The cast holds because the factory above makes a Sprite. It dereferences the root, so the
    // root must exist; the constructor starts the list and runs a frame before the first use.
    Sprite& root() { return static_cast<Sprite&>(*gpu.root()); }
    Scene() {
        gpu.start();
        rt.runFrames(1);
        quad->setX(10);
        quad->setY(10);
        root().addChild(quad);
    }
};
}  // namespace

TEST(RenderHost, FramesAreReadBackExactlyWithinTheStage) {
    Scene s;
    s.rt.runFrames(1);
    auto shot = s.rt.display().readPixels({0, 0, 100, 100});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 32);  // the stage, not the whole surface
    EXPECT_EQ(shot->height(), 24);
    for (int y = 9; y <= 15; ++y)
        for (int x = 9; x <= 15; ++x) {
            bool red = x >= 10 && x < 15 && y >= 10 && y < 15;
            EXPECT_EQ(shot->pixel(x, y), red ? 0xFFFF0000u : 0xFF000000u) << x << "," << y;
        }

    s.gpu.stage().setColor(0xFFFFFF);
    s.quad->setColor(0x000000);
    s.quad->setAlpha(0.5);
    s.rt.display().renderNow();  // no time passes
    uint32_t grey = s.rt.display().readPixels({12, 12, 1, 1})->pixel(0, 0);
    // Half-transparent black over the white stage gives 127.5, so either rounding passes.
    EXPECT_NEAR(int(grey & 0xFF), 128, 2);

    auto path = (std::filesystem::path(support::makeTempDir("shot")) / "frame.png").string();
    ASSERT_TRUE(s.rt.display().writePng(path));
    auto back = support::readPng(path);
    ASSERT_NE(back, nullptr);
    // With tolerance 0 the file must match the screen exactly, which shows that writing and
    // reading lose nothing.
    EXPECT_EQ(support::compareImages(*back, *s.rt.display().readPixels({0, 0, 32, 24}), 0).pixelsOver, 0);
}

TEST(RenderHost, FramesWithoutAGpuRootAreClearedToTheClassicStageColour) {
    support::HeadlessRuntime rt{{.width = 8, .height = 8}};
    rt.stage().setColor(0x336699);
    GpuList gpu{[] { return std::make_shared<Sprite>(); }, {0, 0, 8, 8}};
    ASSERT_NE(gpu.classicOverlay(), nullptr);
    // The overlay is the last child, and so the topmost one, of the classic stage.
    EXPECT_EQ(rt.stage().getChildAt(rt.stage().numChildren() - 1), gpu.classicOverlay());
    rt.runFrames(1);
    EXPECT_EQ(rt.display().readPixels({1, 1, 1, 1})->pixel(0, 0), 0xFF336699u);
    gpu.stage().setColor(0x000000);
    gpu.start();
    rt.runFrames(1);  // the GPU stage's colour once it draws
    EXPECT_EQ(rt.display().readPixels({1, 1, 1, 1})->pixel(0, 0), 0xFF000000u);
}

TEST(RenderHost, PointerInputOfTheGpuLayerReachesTheGpuList) {
    Scene s;
    std::vector<TouchPhase> phases;
    (void)s.quad->addEventListener(
        "touch", [&](Event& e) { phases.push_back(e.as<TouchEvent>().touches().at(0)->phase()); });
    s.rt.runtime().injectPointer(PointerInput{.id = 0, .phase = PointerPhase::Began, .x = 11, .y = 11});
    // The pointer leaves the quad, which spans 10 to 15, but the touch stays with the object it
    // began on, so Moved and Ended still arrive there. Began and Moved come before the same frame
    // and are reported separately, not merged.
    s.rt.runtime().injectPointer(PointerInput{.id = 0, .phase = PointerPhase::Moved, .x = 30, .y = 20});
    s.rt.runFrames(1);
    s.rt.runtime().injectPointer(PointerInput{.id = 0, .phase = PointerPhase::Ended, .x = 30, .y = 20});
    s.rt.runFrames(1);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));

    // A classic handler that consumes the press keeps it from the GPU list.
    auto classic = s.rt.runtime().addPointerHandler(platform::runtime::InputLayer::Classic,
                                                    [](const PointerInput&) { return true; });
    s.rt.runtime().injectPointer(PointerInput{.id = 0, .phase = PointerPhase::Began, .x = 11, .y = 11});
    s.rt.runFrames(1);
    // The count stays at the three phases of the first touch.
    EXPECT_EQ(phases.size(), 3u);
}

TEST(RenderHost, RenderResetsBecomeContextLossAndTargetResets) {
    Scene s;
    auto context = GpuSurface::instance().context();
    // Losing only the contents of render targets keeps the context; losing the device replaces it.
    s.rt.runtime().simulateRenderReset(RenderReset::TargetsReset);
    s.rt.runFrames(1);
    EXPECT_EQ(GpuSurface::instance().context(), context);
    s.rt.runtime().simulateRenderReset(RenderReset::DeviceReset);
    // The old context is already disposed after this step, and the next frame finds a new one in
    // place.
    s.rt.loop().advance(0);
    EXPECT_EQ(context->driverInfo(), "Disposed");
    s.rt.runFrames(1);
    EXPECT_TRUE(GpuSurface::instance().hasContext());
    EXPECT_NE(GpuSurface::instance().context(), context);
    EXPECT_TRUE(s.rt.display().supportsBlend(BlendMode::Add));
    EXPECT_FALSE(s.rt.display().supportsBlend(BlendMode::Erase));  // composed on the CPU instead
}
