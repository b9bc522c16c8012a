/*
 * Tests how the classic display list shares screen and pointer with a GpuList. Pointer input
 * injected into the runtime is first hit-tested against the classic stage and bubbles there as
 * mouse events; touches whose press was not stopped then go on to the GPU list. For drawing the
 * order is reversed: the GPU layer is painted first, the application's classic objects over it,
 * and the GpuList's classic overlay on top. Frames have to be run for input and drawing to take
 * effect.
 */
#include "platform/vector/classic/ClassicLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/GpuList.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/vector/classic/MouseEvent.h"
#include "platform/vector/classic/Stage.h"
#include "platform/vector/classic/SymbolView.h"
#include "support/HeadlessRuntime.h"

using namespace platform::vector::classic;
using platform::events::Event;
using platform::runtime::PointerInput;
using platform::runtime::PointerPhase;

namespace {
// The rectangle is drawn from the sprite's own origin, so x and y place it within its parent and
// nested boxes add up their offsets.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}
}  // namespace

TEST(ClassicLayer, APressGoesToTheDeepestVisibleMouseEnabledObjectTopmostFirst) {
    support::HeadlessRuntime rt({.width = 100, .height = 100});
    Stage& stage = rt.stage();
    auto back = box("back", 0, 0, 100, 100);
    auto front = box("front", 10, 10, 30, 30);
    // A child of front, so on the stage it covers 15 to 25 both ways: (17, 17) hits it, while (12,
    // 12) reaches only front.
    auto inner = box("inner", 5, 5, 10, 10);
    auto hidden = box("hidden", 0, 0, 100, 100);
    stage.addChild(back);
    stage.addChild(front);
    front->addChild(inner);
    stage.addChild(hidden);
    // Added last and as large as the stage, it would win every hit if invisible objects were not
    // skipped.
    hidden->setVisible(false);
    struct Case {
        double x, y;
        const char* target;
    };
    // front covers 10 up to, but not including, 40: a press at x = 39.9 hits it and one at x = 40
    // falls through to back.
    const Case cases[] = {
        {17, 17, "inner"}, {12, 12, "front"}, {60, 60, "back"}, {39.9, 20, "front"}, {40, 20, "back"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ClassicLayer::hitTest(stage, {c.x, c.y})->name(), c.target);
    }
    front->setMouseEnabled(false);
    EXPECT_EQ(ClassicLayer::hitTest(stage, {12, 12})->name(), "back") << "not a target itself";
    EXPECT_EQ(ClassicLayer::hitTest(stage, {17, 17})->name(), "inner") << "its children still are";
    back->setVisible(false);
    // With nothing visible under the point the stage itself is the target, not null.
    EXPECT_EQ(ClassicLayer::hitTest(stage, {60, 60}), &stage);
}

TEST(ClassicLayer, PressesAndReleasesBubbleToTheStageAndAStoppedOneNeverReachesTheGpuList) {
    support::HeadlessRuntime rt({.width = 64, .height = 64});
    platform::display::GpuList gpu(
        [] {
            return std::make_shared<platform::display::Quad>(
                platform::display::QuadOptions{.width = 64, .height = 64});
        },
        {0, 0, 64, 64});
    gpu.start();
    // The GPU list needs a frame before its root is used below to add the touch listener.
    rt.runFrames(1);
    int gpuTouches = 0;
    auto touchId =
        gpu.root()->addEventListener(platform::display::TouchEvent::kType, [&](Event&) { ++gpuTouches; });

    auto button = box("button", 0, 0, 20, 20);
    rt.stage().addChild(button);
    std::vector<std::string> seen;
    bool stop = false;
    auto note = [&](const char* who) {
        // who is copied because it is a parameter of note and ends with the call; the log and the
        // stop flag are shared by reference, so flipping stop later changes listeners already
        // added.
        return [&, who](Event& e) {
            auto& m = e.as<MouseEvent>();
            seen.push_back(std::string(who) + ":" + e.type() + "@" + std::to_string(int(m.stageX)) + "," +
                           std::to_string(int(m.stageY)));
            if (stop) e.stopPropagation();
        };
    };
    auto a = button->addEventListener(MouseEvent::MOUSE_DOWN, note("button"));
    auto b = rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, note("stage"));
    auto c = rt.stage().addEventListener(MouseEvent::MOUSE_UP, note("stage"));

    // Press and release are both queued before the single frame that delivers them, in that order.
    auto tap = [&](double x, double y) {
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = x, .y = y});
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = x, .y = y});
        rt.runFrames(1);
    };
    tap(5, 6);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"button:mouseDown@5,6", "stage:mouseDown@5,6", "stage:mouseUp@5,6"}));
    // One touch event for the press and one for the release.
    EXPECT_EQ(gpuTouches, 2) << "not stopped: the GPU list sees the touch too";

    seen.clear();
    stop = true;
    tap(5, 6);
    // Stopping at the button keeps mouseDown from the stage. The release still gets there, as no
    // listener on the button handles mouseUp.
    EXPECT_EQ(seen, (std::vector<std::string>{"button:mouseDown@5,6", "stage:mouseUp@5,6"}));
    EXPECT_EQ(gpuTouches, 2) << "a stopped press never reaches the GPU list (nor its release)";
    // Beyond the 20 x 20 button the stage is itself the target, and its own listener does the
    // stopping.
    tap(40, 40);
    EXPECT_EQ(gpuTouches, 2) << "the stage's own stop holds for empty space too";
    (void)touchId, (void)a, (void)b, (void)c;
}

TEST(ClassicLayer, TheClassicListIsDrawnAboveTheGpuLayerAndTheOverlayAboveTheApplication) {
    support::HeadlessRuntime rt({.width = 32, .height = 32});
    auto app = rt.start<Sprite>();
    // The splash fills x from 0 to 16 and the cover added later 8 to 24, so the row shows green,
    // blue over green, blue over red, and bare red, each 8 pixels wide.
    app->addChild(box("splash", 0, 0, 16, 32));
    platform::display::GpuList gpu(
        [] {
            return std::make_shared<platform::display::Quad>(
                platform::display::QuadOptions{.width = 32, .height = 32, .color = 0xFF0000});
        },
        {0, 0, 32, 32});
    gpu.start();
    rt.runFrames(1);
    ASSERT_NE(gpu.classicOverlay(), nullptr);
    // The last child is painted last, which puts the overlay above the splash.
    EXPECT_EQ(rt.stage().getChildIndex(*gpu.classicOverlay()), rt.stage().numChildren() - 1);
    auto& cover = gpu.classicOverlay()->graphics();
    cover.beginFill(0x0000FF, 0.5);
    cover.drawRect(8, 0, 16, 32);
    rt.runFrames(1);
    auto shot = rt.display().readPixels({0, 0, 32, 32});
    EXPECT_EQ(shot->pixel(2, 2), 0xFF00FF00u) << "the application's splash over the GPU layer";
    EXPECT_EQ(shot->pixel(28, 2), 0xFFFF0000u) << "the GPU layer";
    // Columns 10 and 20 lie in the two halves of the cover. At alpha 0.5 each mixes about 128 of
    // blue with about 127 of what lies beneath: green from the splash, red from the GPU layer.
    uint32_t overSplash = shot->pixel(10, 2), overGpu = shot->pixel(20, 2);
    EXPECT_NEAR(int(overSplash & 0xFF), 128, 2);
    EXPECT_NEAR(int((overSplash >> 8) & 0xFF), 127, 2);
    EXPECT_NEAR(int((overGpu >> 16) & 0xFF), 127, 2);
    EXPECT_NEAR(int(overGpu & 0xFF), 128, 2);
}
