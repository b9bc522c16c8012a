/*
 * Returns the state that game screens share across a process to its starting point, brings up a
 * framework root and GPU list in the order the screens rely on, and waits for futures by stepping
 * the virtual clock. The reset belongs before a root exists and after it is gone, while the
 * start-up works on a root and list the caller already made. Waiting moves time only through the
 * root's runtime, so no real time has to pass.
 */
#include "ScreenWorld.h"

#include <gtest/gtest.h>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/audio/SFXAndroid.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/sounds/GameItemSoundManager.h"
#include "platform/ads/IInterstitialAds.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/display/GpuSurface.h"
#include "support/GameFont.h"

namespace corvath::games::brambletap::views::test {

using gaming::core::GameGlobals;

void resetScreenState() {
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
    emberlith::core::utils::SingletonLocator::resetForTests();
    emberlith::core::audio::AudioBundle::resetForTests();
    emberlith::core::audio::SFXAndroid::resetForTests();
    emberlith::core::textures::TextureBundle::resetForTests();
    sounds::GameItemSoundManager::resetForTests();
    platform::display::GpuSurface::instance().resetForTests();
    support::unregisterGameFont();
    platform::ads::installInterstitialAds(nullptr);
    platform::analytics::installAnalytics(nullptr);
}

void startScreens(support::FrameworkRoot& f, platform::display::GpuList& gpu, double width, double height) {
    GameGlobals::gp_internal::preinitialize(nullptr);
    GameGlobals::gp_internal::setDesignSize({768, 1024});
    GameGlobals::gp_internal::setDesignDPI(240);
    f.startWithGpuContext();
    gpu.start();
    // A frame runs before the list's root is used. The cast below is unchecked, so the factory the
    // caller gave the list must make Sprites.
    f.rt.runFrames(1);
    std::static_pointer_cast<gaming::components::Sprite>(gpu.root())->setActualSize(width, height);
    support::registerGameFont();
    auto locales = gaming::locale::LocaleManager::getInstance();
    locales->register_(std::make_shared<gaming::locale::LocaleBundle>("en", "locale/en.xml"));
    locales->setLocale("en");
}

bool completeOn(support::FrameworkRoot& f, const std::shared_ptr<emberlith::core::async::Future>& future,
                double maxMs) {
    // The callback shares ownership of the flag, so a future that completes after a timeout still
    // writes to live memory.
    auto done = std::make_shared<bool>(false);
    future->then([done] { *done = true; });
    // The flag is read before each 1 ms step, so the clock stops within a millisecond of
    // completion; the default limit allows 20000 steps.
    for (double t = 0; !*done && t < maxMs; ++t) f.rt.advance(1);
    return *done;
}

}  // namespace corvath::games::brambletap::views::test
