#include "game/Brambletap.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "framework/core/async/Completer.h"
#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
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
#include "platform/ads/IInterstitialAds.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/GpuList.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"
#include "platform/vector/Bitmap.h"

namespace corvath::games::brambletap {

using namespace gaming::layouts;
using consts::AppConsts;
using emberlith::core::async::Completer;
using emberlith::core::async::Future;
using gaming::async::callNextFrame;
using platform::ads::AdEvent;
using platform::events::Event;
using platform::events::ScopedListener;
using views::splash::CompanySplash;
using views::splash::GameSplashPuzzle;

namespace {

std::string adUnitId() {
    return std::string(AppConsts::ADNET_INTERSTITIAL_AD_ID);
}

// The ad network's text as one printable line: control characters become
// \n, \r, \t or \xNN.
std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

Brambletap::Brambletap() {
    auto& ads = platform::ads::interstitialAds();
    if (ads.isSupported()) {
        ads.init(adUnitId());
        adFailed_ = ScopedListener(ads, ads.addEventListener(AdEvent::AD_FAILED, [this](Event& e) {
            onFailedReceiveAd(e.as<AdEvent>());
        }));
        adReceived_ = ScopedListener(ads, ads.addEventListener(AdEvent::AD_RECEIVED, [this](Event& e) {
            onReceiveAd(e.as<AdEvent>());
        }));
    } else {
        platform::runtime::trace("Adnet is not supported on this platform.");
    }
    if (auto& shared = platform::analytics::instance(); shared.isSupported()) {
        analytics = &shared;
        analytics->setDispatchInterval(ANALYTICS_DISPATCH_INTERVAL);
        analytics->setDebug(false);
        tracker = analytics->getTracker(std::string(AppConsts::GA_TRACKER_ID));
        tracker->setAppName(APP_NAME);
    }

    setDesignSize(AppConsts::DESIGN_TEXTURE_SIZE.x, AppConsts::DESIGN_TEXTURE_SIZE.y);
    setDesignDPI(240);

    gameSplash = std::make_shared<GameSplashPuzzle>([this] { removePuzzleSplash(); });
    addSplash(std::make_shared<CompanySplash>());
    addSplash(gameSplash);

    lumoraInitialized_ =
        ScopedListener(*this, addEventListener(gaming::events::LumoraEvent::LUMORA_INITIALIZED,
                                               [this](Event& e) { lumoraInitializedHandler(e); }));

    // English first; a language stored in the model replaces it once the
    // model has loaded.
    auto locales = gaming::locale::LocaleManager::getInstance();
    for (std::string_view code : AppConsts::LOCALES)
        locales->register_(std::make_shared<gaming::locale::LocaleBundle>(
            std::string(code), "locale/" + std::string(code) + ".xml"));
    locales->setLocale(std::string(AppConsts::LOCALES[0]));
}

Brambletap::~Brambletap() = default;

void Brambletap::loadAdnetInterstitial() {
    auto& ads = platform::ads::interstitialAds();
    if (ads.isSupported()) ads.loadInterstitial(adUnitId());
}

void Brambletap::removePuzzleSplash() {
    if (puzzleEnded_) return;
    puzzleEnded_ = true;
    // A copy: when no splash time is left this completes the chain at once,
    // which empties gameSplash.
    if (const auto splash = gameSplash) readyToRemoveSplash(splash);
    sendInitAnalytics();
    if (platform::ads::interstitialAds().isSupported())
        callNextFrame([] {
            auto& ads = platform::ads::interstitialAds();
            if (ads.isSupported()) ads.loadInterstitial(adUnitId(), false);
        });
}

void Brambletap::sendInitAnalytics() {
    if (!model) {
        // The GPU layer is not up yet: the model it makes runs this.
        initAnalyticsPending_ = true;
        return;
    }
    initAnalyticsPending_ = false;
    // On the first run this is when the first-run date reaches the store.
    gaming::core::GameGlobals::systemManager()->saveModel(*model);
    if (tracker) {
        tracker->setCustomDimension(1, model->startDate);
        tracker->sendScreenView("Application");
    }
}

void Brambletap::splashAdded(int index) {
    GameApplication::splashAdded(index);
    if (index == 0) {
        callNextFrame([this] { callNextFrame([this] { preAddPuzzleSplash(); }); });
        return;
    }
    if (gameSplash) gameSplash->setAlpha(1);
}

void Brambletap::splashChainComplete() {
    GameApplication::splashChainComplete();
    gameSplash.reset();
}

void Brambletap::preAddPuzzleSplash() {
    // At a frame rate so low that two frames outlast the company splash, the
    // puzzle is already the splash on show: it stays as the shell showed it.
    if (!gameSplash || currentIndex >= 1) return;
    addElement(gameSplash, {$width(100)->pct(), $height(100)->pct()});
    gameSplash->setAlpha(0);
}

void Brambletap::lumoraInitializedHandler(Event&) {
    lumoraInstance()->stage().setColor(0);
    platform::runtime::Runtime::current().stage().setColor(0);
    // The one game model; the system manager loads it from the store one
    // frame later (or first thing, should it be saved before) and saves it on
    // every deactivation and on exit.
    model = std::make_shared<model::GameModel>();
    gaming::core::SingletonLocator::register_<model::Model>(model);
    if (initAnalyticsPending_) sendInitAnalytics();
    // The audio bundle's players join the mixer, which exists once the
    // framework root has started: it has, one splash period before this.
    using emberlith::core::textures::TextureBundle;
    Future::forEach(registerFonts(), TextureBundle::get<textures::CommonTextures>()->load(),
                    TextureBundle::get<textures::MenuTextures>()->load(),
                    emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load())
        ->then([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) textureLoaded();
        });
}

std::shared_ptr<Future> Brambletap::registerFonts() {
    auto done = std::make_shared<Completer>();
    auto future = done->future();
    platform::runtime::Files::loadImage(GabrielaFontTexture)
        .onComplete([done](std::shared_ptr<platform::vector::Bitmap> sheet) {
            const auto descriptor = platform::runtime::Files::readNow(GabrielaFontXml);
            if (sheet && descriptor.bytes) {
                const std::string text(descriptor.bytes->begin(), descriptor.bytes->end());
                platform::display::TextField::registerBitmapFont(
                    std::make_shared<platform::display::BitmapFont>(
                        platform::display::Texture::fromBitmap(*sheet), text, GabrielaFontXml));
            }
            done->complete();
        })
        .onError([done](const std::string&) { done->complete(); });  // the loader logged it
    return future;
}

void Brambletap::textureLoaded() {
    setMainView(std::make_shared<views::MainView>());
    // The splash may have ended by its last piece tick meanwhile.
    if (gameSplash)
        callNextFrame([this] {
            if (gameSplash) gameSplash->readyToRemoveSplash();
        });
}

void Brambletap::onFailedReceiveAd(AdEvent& event) {
    platform::runtime::trace("ERROR receiving ad, reason: '" + escapeControls(event.reason) + "'");
}

void Brambletap::onReceiveAd(AdEvent& event) {
    if (!event.isInterstitial) return;
    platform::ads::interstitialAds().showPendingInterstitial();
    if (tracker) {
        tracker->setCustomMetric(1, 1);
        tracker->sendScreenView("AdnetInterstitial");
    }
}

}  // namespace corvath::games::brambletap
