#include "platform/display/GpuList.h"

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "support/GpuHarness.h"

using namespace platform::display;

TEST(GpuList, TheRootIsCreatedOnTheFirstFrameAfterStartAfterTheContext) {
    std::vector<std::string> order;
    support::GpuHarness gpu(16, 16, [&] {
        order.push_back("factory");
        return std::make_shared<Sprite>();
    });
    (void)gpu.surface().addEventListener("contextCreated",
                                         [&](Event&) { order.push_back("contextCreated"); });
    (void)gpu.list().addEventListener("rootCreated", [&](Event&) { order.push_back("rootCreated"); });
    gpu.frame(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(gpu.surface().context(), nullptr);
    gpu.list().start();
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
    EXPECT_EQ(order.size(), 3u);
}

TEST(GpuList, TheMainJugglerAdvancesByFrameTimeOnlyWhileStarted) {
    support::GpuHarness gpu;
    gpu.startAndCreate();
    double before = gpu.list().juggler().elapsedTime();
    gpu.frame(4);
    EXPECT_DOUBLE_EQ(gpu.list().juggler().elapsedTime() - before, 4 * 0.015625);
    gpu.list().stop();
    gpu.loop().advance(1000);
    gpu.list().start();
    double stopped = gpu.list().juggler().elapsedTime();
    gpu.loop().advance(10);  // the next frame comes within one interval: no jump for the stop
    EXPECT_LT(gpu.list().juggler().elapsedTime() - stopped, 0.015625 + 1e-9);
}

TEST(GpuList, DrawsTheStageOverItsColourOnceItHasARoot) {
    support::GpuHarness gpu(16, 16);
    gpu.screen().clear(0xFF00FF00);
    EXPECT_EQ(gpu.list().render(), 0);
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFF00FF00u);
    gpu.startAndCreate();
    gpu.stage().setColor(0x0000FF);
    auto q = std::make_shared<Quad>(QuadOptions{.width = 4, .height = 4, .color = 0xFF0000});
    q->setX(2);
    static_cast<Sprite&>(*gpu.list().root()).addChild(q);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(gpu.screen().pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(gpu.list().render(), 1);
}
