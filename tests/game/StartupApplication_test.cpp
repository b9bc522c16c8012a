#include "game/StartupApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/gaming/components/RootView.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/model/GameModel.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap {
namespace {

using gaming::core::GameGlobals;

constexpr int SAMPLES = (576 / 4) * (768 / 4);

// How many pixels of the stage, one in four on each axis, differ from a colour.
int pixelsOtherThan(support::HeadlessRuntime& rt, uint32_t argb) {
    rt.display().renderNow();
    auto shot = rt.display().readPixels({0, 0, 576, 768});
    int count = 0;
    for (int y = 0; y < shot->height(); y += 4)
        for (int x = 0; x < shot->width(); x += 4) count += shot->pixel(x, y) != argb;
    return count;
}

TEST(StartupApplication, ShowsTheLogoThenTheTitleThenLeavesTheEmptyGpuRoot) {
    support::LogCapture log;
    {
        support::HeadlessRuntime rt;
        auto app = rt.start<StartupApplication>();
        EXPECT_EQ(GameGlobals::designSize(), (GameGlobals::Point{768, 1024}));

        rt.advance(500);  // the logo in the middle of white
        auto locales = gaming::locale::LocaleManager::getInstance();
        ASSERT_NE(locales->currentBundle(), nullptr);
        EXPECT_EQ(locales->currentBundle()->locale(), "en");
        EXPECT_EQ(locales->localize("${game_time}"), "Time");
        EXPECT_EQ(app->numChildren(), 1);
        EXPECT_GT(pixelsOtherThan(rt, 0xFFFFFFFF), 100);
        if (std::getenv("BT_STARTUP_SHOTS")) rt.display().writePng("startup_logo.png");
        rt.advance(1000);  // the title screen covers the stage
        EXPECT_GT(pixelsOtherThan(rt, 0xFFFFFFFF), SAMPLES * 9 / 10);
        if (std::getenv("BT_STARTUP_SHOTS")) rt.display().writePng("startup_title.png");
        ASSERT_NE(app->lumoraInstance(), nullptr);
        EXPECT_NE(dynamic_cast<gaming::components::RootView*>(app->lumoraInstance()->root().get()), nullptr);
        EXPECT_TRUE(log.contains("The GPU layer is up; the game's screens are not built yet."));

        rt.advance(1600);  // both splashes gone: the GPU stage's black
        EXPECT_EQ(app->numChildren(), 0);
        EXPECT_EQ(pixelsOtherThan(rt, 0xFF000000), 0);
        EXPECT_FALSE(log.contains("ERROR")) << log.text();
    }
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
}

TEST(StartupApplication, MakesTheGameModelWhichKeepsProgressInTheUsersDataFolder) {
    {
        support::HeadlessRuntime rt;
        auto app = rt.start<StartupApplication>();
        rt.advance(1500);  // the GPU layer is up
        auto model = std::dynamic_pointer_cast<model::GameModel>(model::Model::getInstance());
        ASSERT_NE(model, nullptr);
        model->roomList()[1]->levelList()[1]->bestScore->setValue(17);

        rt.runtime().simulateDeactivate();  // also what closing the window does first
        rt.advance(0);
        using platform::runtime::KeyValueStore;
        EXPECT_TRUE(KeyValueStore::open("brambletap2013")->file().string().starts_with(rt.storageDir()));
        KeyValueStore::resetForTests();
        EXPECT_EQ(KeyValueStore::open("brambletap2013")->data()["roomOne"]["levelFish"]["bestScore"], 17);
    }
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
}

}  // namespace
}  // namespace corvath::games::brambletap
