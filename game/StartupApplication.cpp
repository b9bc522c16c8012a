/*
 * Runs the game's start as a chain of callbacks. The constructor queues two splashes and registers
 * the locales; LUMORA_INITIALIZED makes the model and starts the first loads, whose common end
 * sets the main view and calls readyToRemoveSplash on the puzzle. The splash chain runs alongside,
 * through splashAdded and splashChainComplete. Both paths share gameSplash, which is empty once
 * the chain has completed, so the steps that may come later test it first.
 */
#include "game/StartupApplication.h"

#include <string>

#include "framework/core/async/Completer.h"
#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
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
#include "game/views/MainView.h"
#include "game/views/splash/CompanySplash.h"
#include "game/views/splash/GameSplashPuzzle.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/GpuList.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Bitmap.h"

namespace corvath::games::brambletap {

using namespace gaming::layouts;
using emberlith::core::async::Completer;
using emberlith::core::async::Future;
using emberlith::core::utils::Log;
using gaming::async::callNextFrame;
using views::splash::CompanySplash;
using views::splash::GameSplashPuzzle;

namespace {
constexpr const char* FONT_SHEET = "fonts/Gabriela.png";
constexpr const char* FONT_DESCRIPTOR = "fonts/Gabriela.xml";
}  // namespace

StartupApplication::StartupApplication() {
    setDesignSize(768, 1024);
    setDesignDPI(240);
    gameSplash = std::make_shared<GameSplashPuzzle>([this] { removePuzzleSplash(); });
    // Queue order decides the index splashAdded receives: 0 for the company splash, 1 for the
    // puzzle. The puzzle is also kept in gameSplash so that later steps can reach it.
    addSplash(std::make_shared<CompanySplash>());
    addSplash(gameSplash);
    lumoraInitialized_ = platform::events::ScopedListener(
        *this, addEventListener(gaming::events::LumoraEvent::LUMORA_INITIALIZED,
                                [this](platform::events::Event&) { lumoraInitializedHandler(); }));
    auto locales = gaming::locale::LocaleManager::getInstance();
    // Each code names its own table: "en" is read from "locale/en.xml".
    for (std::string_view code : consts::AppConsts::LOCALES)
        locales->register_(std::make_shared<gaming::locale::LocaleBundle>(
            std::string(code), "locale/" + std::string(code) + ".xml"));
    // The first entry of LOCALES is the starting language, so reordering that array changes it.
    locales->setLocale(std::string(consts::AppConsts::LOCALES[0]));
}

StartupApplication::~StartupApplication() = default;

void StartupApplication::removePuzzleSplash() {
    if (puzzleEnded_) return;
    // Set before the splash is released, so a call arriving during the release returns above and
    // the model is saved once.
    puzzleEnded_ = true;
    // A copy: when no splash time is left this completes the chain at once,
    // which empties gameSplash.
    const auto splash = gameSplash;
    if (splash) readyToRemoveSplash(splash);
    // The first-run date and a fresh store reach the disk now.
    if (_model) gaming::core::GameGlobals::systemManager()->saveModel(*_model);
    Log::info("The puzzle splash has ended.");
}

void StartupApplication::splashAdded(int index) {
    GameApplication::splashAdded(index);
    if (index == 0) {
        // Two nested calls make a delay of two frames. The splash on show may have changed by
        // then, which preAddPuzzleSplash checks when it runs.
        callNextFrame([this] { callNextFrame([this] { preAddPuzzleSplash(); }); });
        return;
    }
    // Undoes the alpha 0 that preAddPuzzleSplash gave the puzzle while it waited its turn.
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
    // Registered under Model, not GameModel, so lookups must ask for that type. This comes before
    // the loads, whose end builds the main view.
    gaming::core::SingletonLocator::register_<model::Model>(_model);
    Log::info("The GPU layer is up.");
    using emberlith::core::textures::TextureBundle;
    // Four futures joined into one: the menu waits for the font, both texture bundles and the
    // audio.
    Future::forEach(registerFonts(), TextureBundle::get<textures::CommonTextures>()->load(),
                    TextureBundle::get<textures::MenuTextures>()->load(),
                    emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load())
        ->then([this, alive = std::weak_ptr<bool>(alive_)] {
            // The loads can outlast this object. Only a weak reference to alive_ is captured, so
            // once that has expired the members are left untouched.
            if (!alive.expired()) textureLoaded();
        });
}

std::shared_ptr<Future> StartupApplication::registerFonts() {
    // Both callbacks hold the completer by value, which keeps it alive after this function has
    // returned.
    auto done = std::make_shared<Completer>();
    auto future = done->future();
    platform::runtime::Files::loadImage(FONT_SHEET)
        .onComplete([done](std::shared_ptr<platform::vector::Bitmap> sheet) {
            const auto descriptor = platform::runtime::Files::readNow(FONT_DESCRIPTOR);
            // With either part absent the font is left unregistered, but the future still
            // completes below, so a missing font does not hold up the menu.
            if (sheet && descriptor.bytes) {
                const std::string text(descriptor.bytes->begin(), descriptor.bytes->end());
                platform::display::TextField::registerBitmapFont(
                    std::make_shared<platform::display::BitmapFont>(
                        platform::display::Texture::fromBitmap(*sheet), text, FONT_DESCRIPTOR));
            }
            done->complete();
        })
        .onError([done](const std::string&) { done->complete(); });  // the loader logged it
    return future;
}

void StartupApplication::textureLoaded() {
    Log::info("The first loads are done; the menu is being built.");
    setMainView(std::make_shared<views::MainView>());
    // gameSplash is tested when the callback runs, not when it is queued, because the splash chain
    // may complete in the frame between.
    callNextFrame([this] {
        if (gameSplash) gameSplash->readyToRemoveSplash();
    });
}

}  // namespace corvath::games::brambletap
