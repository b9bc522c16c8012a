#include "game/StartupApplication.h"

#include "artwork/textures/Symbols.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/components/classic/SymbolElement.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/LumoraEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/consts/AppConsts.h"
#include "game/model/GameModel.h"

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
        addElement(symbol(textures::CompanyLogo), {$hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
    }
};

// The title and the loading caption over the splash background.
class TitleSplash : public Splash {
protected:
    void createChildren() override {
        Splash::createChildren();
        addElement(symbol(textures::SplashScreenBackground), {$width(100)->pct(), $height(100)->pct()});
        addElement(symbol(textures::GameName), {$hRatio(67)->pct(), $hCenter(0), $top(120)->acpx()});
        addElement(symbol(textures::SplashScreenLoading),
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
        addEventListener(gaming::events::LumoraEvent::LUMORA_INITIALIZED, [](platform::events::Event&) {
            // The one game model; the system manager loads it from the store
            // one frame later and saves it on every deactivation and on exit.
            gaming::core::SingletonLocator::register_<model::Model>(std::make_shared<model::GameModel>());
            emberlith::core::utils::Log::info("The GPU layer is up; the game's screens are not built yet.");
        }));
    auto locales = gaming::locale::LocaleManager::getInstance();
    for (std::string_view code : consts::AppConsts::LOCALES)
        locales->register_(std::make_shared<gaming::locale::LocaleBundle>(
            std::string(code), "locale/" + std::string(code) + ".xml"));
    locales->setLocale(std::string(consts::AppConsts::LOCALES[0]));
}

}  // namespace corvath::games::brambletap
