#include "ScreenWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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
#include "platform/display/BitmapFont.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "support/Screenshot.h"
#include "support/TestPaths.h"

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
    platform::display::TextField::unregisterBitmapFont("Gabriela");
    platform::ads::installInterstitialAds(nullptr);
}

namespace {

void registerFont() {
    const std::string root = support::assetRoot() + "/fonts/";
    auto sheet = support::readPng(root + "Gabriela.png");
    ASSERT_NE(sheet, nullptr);
    std::ifstream in(root + "Gabriela.xml");
    const std::string descriptor((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::display::TextField::registerBitmapFont(std::make_shared<platform::display::BitmapFont>(
        platform::display::Texture::fromBitmap(*sheet), descriptor, "fonts/Gabriela.xml"));
}

}  // namespace

void startScreens(support::FrameworkRoot& f, platform::display::GpuList& gpu, double width, double height) {
    GameGlobals::gp_internal::preinitialize(nullptr);
    GameGlobals::gp_internal::setDesignSize({768, 1024});
    GameGlobals::gp_internal::setDesignDPI(240);
    f.startWithGpuContext();
    gpu.start();
    f.rt.runFrames(1);
    std::static_pointer_cast<gaming::components::Sprite>(gpu.root())->setActualSize(width, height);
    registerFont();
    auto locales = gaming::locale::LocaleManager::getInstance();
    locales->register_(std::make_shared<gaming::locale::LocaleBundle>("en", "locale/en.xml"));
    locales->setLocale("en");
}

bool completeOn(support::FrameworkRoot& f, const std::shared_ptr<emberlith::core::async::Future>& future,
                double maxMs) {
    auto done = std::make_shared<bool>(false);
    future->then([done] { *done = true; });
    for (double t = 0; !*done && t < maxMs; ++t) f.rt.advance(1);
    return *done;
}

}  // namespace corvath::games::brambletap::views::test
