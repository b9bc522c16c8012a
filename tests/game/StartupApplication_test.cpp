#include "game/StartupApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/components/RootView.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/sounds/MenuMusicLodexClass.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/AudioHarness.h"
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
        EXPECT_TRUE(log.contains("The common and menu textures are loaded."));
    }
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
    emberlith::core::utils::SingletonLocator::resetForTests();  // the loaded catalogues
    emberlith::core::textures::TextureBundle::resetForTests();
}

TEST(StartupApplication, LoopsTheMenuMusicOnceTheSoundsHaveLoadedAndClicksOnEveryTouch) {
    {
        support::HeadlessRuntime rt;
        auto app = rt.start<StartupApplication>();
        auto& audio = static_cast<platform::runtime::RecordingAudio&>(rt.runtime().audio());
        // The recorded plays of one sound.
        auto plays = [&](const std::string& sound) {
            std::vector<std::string> out;
            for (const auto& call : audio.calls())
                if (call.starts_with("play " + sound + " ")) out.push_back(call);
            return out;
        };
        rt.advance(3500);
        const std::string menuMusic(sounds::MenuMusicLodexClass::QUALIFIED_NAME);
        ASSERT_EQ(plays(menuMusic).size(), 1u);
        EXPECT_NE(plays(menuMusic)[0].find(" loops 2147483647 "), std::string::npos) << plays(menuMusic)[0];

        using platform::runtime::PointerPhase;
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = 100, .y = 100});
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = 100, .y = 100});
        rt.runFrames(2);
        EXPECT_EQ(plays("clickSound").size(), 1u) << "one click for the touch's beginning";
        EXPECT_EQ(plays(menuMusic).size(), 1u);
    }
    support::resetAudioState();  // the loaded sounds and catalogues
    emberlith::core::textures::TextureBundle::resetForTests();
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
}

}  // namespace
}  // namespace corvath::games::brambletap
