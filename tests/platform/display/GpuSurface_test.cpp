#include "platform/display/GpuSurface.h"

#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "support/GpuHarness.h"

using namespace platform::display;
using platform::vector::Bitmap;

namespace {
std::shared_ptr<Texture> redTexture() {
    Bitmap b({.width = 4, .height = 4, .fill = 0xFFFF0000});
    return Texture::fromBitmap(b);
}
}  // namespace

TEST(GpuSurface, ALossDisposesTheContextAndTheNextFrameMakesANewOne) {
    support::GpuHarness gpu(8, 8);
    int created = 0, lost = 0;
    (void)gpu.surface().addEventListener("contextCreated", [&](Event&) { ++created; });
    (void)gpu.surface().addEventListener("contextLost", [&](Event&) { ++lost; });
    gpu.startAndCreate();
    auto first = gpu.surface().context();
    ASSERT_TRUE(gpu.surface().hasContext());
    gpu.surface().simulateContextLoss();
    EXPECT_EQ(first->driverInfo(), "Disposed");
    EXPECT_FALSE(gpu.surface().hasContext());
    EXPECT_EQ(lost, 1);
    gpu.frame();
    EXPECT_TRUE(gpu.surface().hasContext());
    EXPECT_NE(gpu.surface().context(), first);
    EXPECT_EQ(created, 2);
    gpu.frame(3);
    EXPECT_EQ(created, 2);
}

TEST(GpuSurface, TexturesDrawNothingAfterALossAndShowAReloadIntoTheSameObjects) {
    support::GpuHarness gpu(8, 8);
    gpu.startAndCreate();
    auto tex = redTexture();
    auto img = std::make_shared<Image>(tex);
    static_cast<Sprite&>(*gpu.list().root()).addChild(img);
    auto overlay = RenderTexture::create({.width = 4, .height = 4});
    overlay->clear(0x00FF00, 1);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFFFF0000u);

    gpu.surface().holdContextRecreation(true);
    gpu.surface().simulateContextLoss();
    EXPECT_FALSE(tex->hasStorage());
    EXPECT_FALSE(overlay->hasStorage());
    gpu.screen().clear(0xFFFFFFFF);
    gpu.frame(2);  // held: no context, the GPU layer is not drawn
    EXPECT_FALSE(gpu.surface().hasContext());
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFFFFFFFFu);
    tex->recreateStorage();  // no context: still nothing
    EXPECT_FALSE(tex->hasStorage());

    gpu.surface().simulateContextCreate();
    EXPECT_TRUE(gpu.surface().hasContext());
    tex->upload(Bitmap({.width = 4, .height = 4, .fill = 0xFF0000FF}));
    gpu.frame();
    EXPECT_EQ(img->texture(), tex);
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFF0000FFu);

    // The render texture comes back empty when next used.
    auto shown = std::make_shared<Image>(overlay);
    shown->setX(4);
    static_cast<Sprite&>(*gpu.list().root()).addChild(shown);
    overlay->clear(0, 0);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(5, 1), 0xFF000000u);  // transparent over the black stage
}

TEST(GpuSurface, ATargetsResetClearsRenderTexturesAndKeepsTheContext) {
    support::GpuHarness gpu(8, 8);
    gpu.startAndCreate();
    auto context = gpu.surface().context();
    auto overlay = RenderTexture::create({.width = 2, .height = 2});
    overlay->clear(0xFFFFFF, 1);
    gpu.surface().handleTargetsReset();
    EXPECT_EQ(gpu.surface().context(), context);
    EXPECT_TRUE(overlay->hasStorage());
    auto img = std::make_shared<Image>(overlay);
    static_cast<Sprite&>(*gpu.list().root()).addChild(img);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(0, 0), 0xFF000000u);
}
