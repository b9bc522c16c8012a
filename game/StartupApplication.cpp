#include "game/StartupApplication.h"

#include "framework/core/async/Future.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/async/callNextFrame.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/events/LumoraEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/consts/AppConsts.h"
#include "game/model/GameModel.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/splash/CompanySplash.h"
#include "game/views/splash/GameSplashPuzzle.h"
#include "platform/display/GpuList.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"

namespace corvath::games::brambletap {

using namespace gaming::layouts;
using emberlith::core::utils::Log;
using gaming::async::callNextFrame;
using views::splash::CompanySplash;
using views::splash::GameSplashPuzzle;

StartupApplication::StartupApplication() {
    setDesignSize(768, 1024);
    setDesignDPI(240);
    gameSplash = std::make_shared<GameSplashPuzzle>([this] { removePuzzleSplash(); });
    addSplash(std::make_shared<CompanySplash>());
    addSplash(gameSplash);
    lumoraInitialized_ = platform::events::ScopedListener(
        *this, addEventListener(gaming::events::LumoraEvent::LUMORA_INITIALIZED,
                                [this](platform::events::Event&) { lumoraInitializedHandler(); }));
    auto locales = gaming::locale::LocaleManager::getInstance();
    for (std::string_view code : consts::AppConsts::LOCALES)
        locales->register_(std::make_shared<gaming::locale::LocaleBundle>(
            std::string(code), "locale/" + std::string(code) + ".xml"));
    locales->setLocale(std::string(consts::AppConsts::LOCALES[0]));
}

StartupApplication::~StartupApplication() = default;

void StartupApplication::removePuzzleSplash() {
    if (puzzleEnded_) return;
    puzzleEnded_ = true;
    // A copy: when no splash time is left this completes the chain at once,
    // which empties gameSplash.
    const auto splash = gameSplash;
    if (splash) readyToRemoveSplash(splash);
    // The first-run date and a fresh store reach the disk now.
    if (_model) gaming::core::GameGlobals::systemManager()->saveModel(*_model);
    Log::info("The puzzle splash has ended; the game's screens are not built yet.");
}

void StartupApplication::splashAdded(int index) {
    GameApplication::splashAdded(index);
    if (index == 0) {
        callNextFrame([this] { callNextFrame([this] { preAddPuzzleSplash(); }); });
        return;
    }
    if (gameSplash) gameSplash->setAlpha(1);
}

void StartupApplication::splashChainComplete() {
    GameApplication::splashChainComplete();
    gameSplash.reset();
}

void StartupApplication::preAddPuzzleSplash() {
    // At a frame rate so low that two frames outlast the company splash, the
    // puzzle is already the current splash: it stays as the shell showed it.
    if (!gameSplash || currentIndex >= 1) return;
    addElement(gameSplash, {$width(100)->pct(), $height(100)->pct()});
    gameSplash->setAlpha(0);
}

void StartupApplication::lumoraInitializedHandler() {
    lumoraInstance()->stage().setColor(0);
    platform::runtime::Runtime::current().stage().setColor(0);
    // The one game model; the system manager loads it from the store one frame
    // later and saves it on every deactivation and on exit.
    _model = std::make_shared<model::GameModel>();
    gaming::core::SingletonLocator::register_<model::Model>(_model);
    Log::info("The GPU layer is up; the game's screens are not built yet.");
    using emberlith::core::textures::TextureBundle;
    emberlith::core::async::Future::forEach(TextureBundle::get<textures::CommonTextures>()->load(),
                                            TextureBundle::get<textures::MenuTextures>()->load())
        ->then([] { Log::info("The common and menu textures are loaded."); });
    startSounds();
    // Stands in for the main view's first loads: the prompt a frame later.
    callNextFrame([this] {
        if (gameSplash) gameSplash->readyToRemoveSplash();
    });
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
