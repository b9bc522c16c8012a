#include "game/StartupApplication.h"

#include "artwork/textures/Symbols.h"
#include "framework/core/async/Future.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/components/classic/SymbolElement.h"
#include "framework/gaming/events/LumoraEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "platform/display/GpuList.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace corvath::games::brambletap {

namespace {

using namespace gaming::layouts;
using gaming::components::classic::Splash;
using gaming::components::classic::SymbolElement;

std::shared_ptr<SymbolElement> symbol(const platform::vector::SymbolInfo& info) {
    return std::make_shared<SymbolElement>(info);
}

// The makers' logo, half the splash wide, centred, on the stage's white.
class LogoSplash : public Splash {
protected:
    void createChildren() override {
        Splash::createChildren();
        addElement(symbol(::textures::CompanyLogo), {$hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
    }
};

// The title and the loading caption over the splash background.
class TitleSplash : public Splash {
protected:
    void createChildren() override {
        Splash::createChildren();
        addElement(symbol(::textures::SplashScreenBackground), {$width(100)->pct(), $height(100)->pct()});
        addElement(symbol(::textures::GameName), {$hRatio(67)->pct(), $hCenter(0), $top(120)->acpx()});
        addElement(symbol(::textures::SplashScreenLoading),
                   {$hRatio(42)->pct(), $hCenter(0), $bottom(80)->rcpx()});
    }
};

}  // namespace

StartupApplication::StartupApplication() {
    setDesignSize(768, 1024);
    setDesignDPI(240);
    addSplash(std::make_shared<LogoSplash>(), LOGO_MS);
    addSplash(std::make_shared<TitleSplash>(), TITLE_MS);
    lumoraInitialized_ = platform::events::ScopedListener(
        *this,
        addEventListener(gaming::events::LumoraEvent::LUMORA_INITIALIZED, [this](platform::events::Event&) {
            using emberlith::core::textures::TextureBundle;
            using emberlith::core::utils::Log;
            Log::info("The GPU layer is up; the game's screens are not built yet.");
            // What the menu will need first, loaded as the game's start-up does.
            emberlith::core::async::Future::forEach(TextureBundle::get<textures::CommonTextures>()->load(),
                                                    TextureBundle::get<textures::MenuTextures>()->load())
                ->then([] { Log::info("The common and menu textures are loaded."); });
            startSounds();
        }));
    auto locales = gaming::locale::LocaleManager::getInstance();
    for (const char* code : {"en", "ru", "ua"})
        locales->register_(
            std::make_shared<gaming::locale::LocaleBundle>(code, std::string("locale/") + code + ".xml"));
    locales->setLocale("en");
}

void StartupApplication::startSounds() {
    auto sounds = emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>();
    sounds->load()->then([sounds] { sounds->menuMusic()->play(2147483647); });
    platform::display::Stage& stage = lumoraInstance()->stage();
    stageTouch_ = platform::events::ScopedListener(
        stage,
        stage.addEventListener(platform::display::TouchEvent::kType, [sounds](platform::events::Event& e) {
            const auto& touch = e.as<platform::display::TouchEvent>();
            for (const auto& t : touch.touches())
                if (t->phase() == platform::display::TouchPhase::Began) sounds->clickSound()->play();
        }));
}

}  // namespace corvath::games::brambletap
