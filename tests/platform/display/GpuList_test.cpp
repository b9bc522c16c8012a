/*
 * Checks the life of a GpuList and what it draws. A list makes its root through a factory, but
 * only on a frame after start and once the surface has a context, so most tests call
 * startAndCreate on the harness before they touch the root. The tests follow the order of those
 * events, which list is current, how the juggler's time relates to frames, and the pixels on the
 * screen. The last one compares a whole scene with a stored picture.
 */
#include "platform/display/GpuList.h"

#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/vector/classic/Stage.h"
#include "support/GpuHarness.h"
#include "support/HeadlessRuntime.h"
#include "support/Screenshot.h"

using namespace platform::display;
using platform::vector::Bitmap;

TEST(GpuList, TheRootIsCreatedOnTheFirstFrameAfterStartAfterTheContext) {
    // Declared before the harness so that it outlives the callbacks, which hold a reference to it.
    std::vector<std::string> order;
    support::GpuHarness gpu(16, 16, [&] {
        order.push_back("factory");
        return std::make_shared<Sprite>();
    });
    (void)gpu.surface().addEventListener("contextCreated",
                                         [&](Event&) { order.push_back("contextCreated"); });
    (void)gpu.list().addEventListener("rootCreated", [&](Event&) { order.push_back("rootCreated"); });
    // Frames that pass before start create neither a context nor a root.
    gpu.frame(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(gpu.surface().context(), nullptr);
    gpu.list().start();
    // The call to start only arms the list: the root has to wait for the next frame.
    EXPECT_EQ(gpu.list().root(), nullptr);
    gpu.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"contextCreated", "factory", "rootCreated"}));
    ASSERT_NE(gpu.list().root(), nullptr);
    EXPECT_EQ(gpu.list().root()->stage(), &gpu.stage());
    EXPECT_EQ(gpu.surface().context()->driverInfo(), "SDL software");
    EXPECT_EQ(GpuList::current(), &gpu.list());
    gpu.list().stop();
    gpu.list().start();
    gpu.frame();
    // Stopping and starting again keeps the root and the context, so no fourth entry appears.
    EXPECT_EQ(order.size(), 3u);
}

TEST(GpuList, CurrentIsTheNewestListAliveAndADestroyedListTakesItsOverlayAlong) {
    support::HeadlessRuntime rt;
    auto& classicStage = rt.stage();
    // The runtime may have put children of its own on the stage, so the counts below are relative
    // to this one.
    const int before = classicStage.numChildren();
    auto older = std::make_unique<GpuList>(nullptr, Rect{0, 0, 16, 16});
    auto newer = std::make_unique<GpuList>(nullptr, Rect{0, 0, 16, 16});
    EXPECT_EQ(classicStage.numChildren(), before + 2);
    older.reset();  // out of creation order
    EXPECT_EQ(GpuList::current(), newer.get());
    ASSERT_EQ(classicStage.numChildren(), before + 1);
    // Once the older overlay is gone, the newer one moves down to its index. Removing the wrong
    // overlay would leave the count right but fail here.
    EXPECT_EQ(classicStage.getChildAt(before), newer->classicOverlay());
    newer.reset();
    EXPECT_EQ(GpuList::current(), nullptr);
    EXPECT_EQ(classicStage.numChildren(), before);
}

TEST(GpuList, TheMainJugglerAdvancesByFrameTimeOnlyWhileStarted) {
    support::GpuHarness gpu;
    gpu.startAndCreate();
    // Creating the root has already taken frames, so only the difference counts: four frames of
    // 1/64 s.
    double before = gpu.list().juggler().elapsedTime();
    gpu.frame(4);
    EXPECT_DOUBLE_EQ(gpu.list().juggler().elapsedTime() - before, 4 * 0.015625);
    gpu.list().stop();
    gpu.loop().advance(1000);
    gpu.list().start();
    double stopped = gpu.list().juggler().elapsedTime();
    gpu.loop().advance(10);  // the next frame comes within one interval: no jump for the stop
    // An upper bound is enough, because a frame may or may not fall within so short an advance.
    EXPECT_LT(gpu.list().juggler().elapsedTime() - stopped, 0.015625 + 1e-9);
}

TEST(GpuList, DrawsTheStageOverItsColourOnceItHasARoot) {
    support::GpuHarness gpu(16, 16);
    gpu.screen().clear(0xFF00FF00);
    // Without a root nothing is drawn, and the green already on the screen must stay.
    EXPECT_EQ(gpu.list().render(), 0);
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFF00FF00u);
    gpu.startAndCreate();
    gpu.stage().setColor(0x0000FF);
    auto q = std::make_shared<Quad>(QuadOptions{.width = 4, .height = 4, .color = 0xFF0000});
    q->setX(2);
    // The cast holds only as long as the harness's default factory makes a Sprite.
    static_cast<Sprite&>(*gpu.list().root()).addChild(q);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(gpu.screen().pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(gpu.list().render(), 1);
}

TEST(GpuList, ASmallSceneMatchesItsReferenceScreenshot) {
    support::GpuHarness gpu(48, 48);
    gpu.startAndCreate();
    gpu.stage().setColor(0x202040);
    auto& root = static_cast<Sprite&>(*gpu.list().root());

    // A sheet of four coloured cells, used through an atlas.
    Bitmap sheetPixels({.width = 16, .height = 16});
    const uint32_t cells[4] = {0xFFE04040, 0xFF40E040, 0xFF4040E0, 0x80FFFFFF};
    // The cells run row by row: i = 2 gives column 0 and row 1, so blue lands at (0, 8), where the
    // atlas text below expects it. The fourth cell is half transparent.
    for (int i = 0; i < 4; ++i) sheetPixels.fillRect({double(i % 2) * 8, double(i / 2) * 8, 8, 8}, cells[i]);
    auto sheet = Texture::fromBitmap(sheetPixels);
    TextureAtlas atlas(sheet, R"(<a><SubTexture name="red" x="0" y="0" width="8" height="8"/>
        <SubTexture name="green" x="8" y="0" width="8" height="8"/>
        <SubTexture name="blue" x="0" y="8" width="8" height="8"/>
        <SubTexture name="glass" x="8" y="8" width="8" height="8"/></a>)");

    auto backdrop = std::make_shared<Quad>(QuadOptions{.width = 40, .height = 8, .color = 0xFFFF00});
    backdrop->setX(4);
    backdrop->setY(4);
    backdrop->setAlpha(0.5);
    root.addChild(backdrop);

    auto turned = std::make_shared<Image>(atlas.getTexture("red"));
    // The pivot is the middle of the 8 by 8 cell, so the image grows and turns about its centre,
    // which lies at (12, 24).
    turned->setPivotX(4);
    turned->setPivotY(4);
    turned->setX(12);
    turned->setY(24);
    turned->setScaleX(1.5);
    turned->setScaleY(1.5);
    turned->setRotation(0.5);
    root.addChild(turned);

    auto clipped = std::make_shared<Sprite>();
    clipped->setX(24);
    clipped->setY(16);
    // The image inside is scaled to 24 by 24, so the clip cuts it to a quarter of its area.
    clipped->setClipRect(Rect{0, 0, 12, 12});
    auto big = std::make_shared<Image>(atlas.getTexture("green"));
    big->setScaleX(3);
    big->setScaleY(3);
    clipped->addChild(big);
    root.addChild(clipped);

    for (int i = 0; i < 3; ++i) {
        auto glass = std::make_shared<Image>(atlas.getTexture(i == 1 ? "blue" : "glass"));
        glass->setX(6 + i * 12);
        glass->setY(36);
        // All three images use the same sheet, so a renderer that joins them must still split
        // before this one because of its blend mode.
        if (i == 2) glass->setBlendMode(BlendMode::Add);
        root.addChild(glass);
    }
    gpu.frame();
    auto shot = gpu.screen().pixels();
    // An assertion, since the next line dereferences the picture.
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(support::matchesReference(*shot, "gpu_list_scene.png"));
}
