#pragma once
// Brambletap: the game's main class, the application shell that the program
// runs for the whole process (main.cpp: runtime->run([] { return
// std::make_shared<Brambletap>(); })).
//
// Construction: the advertising extension is initialised with the ad-unit id
// and its "adFailed" and "adReceived" events are followed where it is
// supported (elsewhere one trace line, "Adnet is not supported on this
// platform."); where analytics are supported their dispatch interval is 20,
// debug output off and the tracker of the tracking id is named "Bramble Tap";
// the design canvas is 768 x 1024 at 240 DPI; the company splash and the
// puzzle splash are queued (1000 ms each); the locale tables "en", "ru" and
// "ua" are registered and English is selected.
//
// Start-up, each step once:
//   splash 0 shown         two frames later the puzzle is added beneath it at
//                          alpha 0 (its pieces start vanishing), unless it is
//                          already the splash on show (a very low frame rate)
//   splash 1 shown         the puzzle's alpha 1 (the shell starts the GPU layer)
//   "lumoraInitialized"    both stages black; the GameModel made and registered
//                          as the Model; the font "Gabriela"; the first loads
//                          (CommonTextures, MenuTextures, GameAudioBundle) as
//                          one group
//   first loads done       the MainView set; a frame later the puzzle's tap
//                          prompt, when the puzzle is still on show
//   puzzle ended (a tap on the prompt or its last piece tick; later calls do
//   nothing)               the splash released (it leaves at once, or when its
//                          1000 ms as the splash on show are over); the model
//                          saved (the first run's date reaches the store), then
//                          custom dimension 1 = that date and the screen view
//                          "Application"; the next frame an interstitial is
//                          requested with the flag false. Ended before the
//                          model exists, the save and the analytics wait for it.
//
// Advertising events: a failure is traced as "ERROR receiving ad, reason:
// '<reason>'" (control characters escaped, no retry); an arrived interstitial
// is shown at once and counted (custom metric 1 = 1, screen view
// "AdnetInterstitial"); another kind of ad is ignored.
#include <memory>

#include "framework/gaming/core/GameApplication.h"
#include "platform/events/ScopedListener.h"

namespace emberlith::core::async {
class Future;
}
namespace platform::ads {
class AdEvent;
}
namespace platform::analytics {
class IAnalytics;
class ITracker;
}  // namespace platform::analytics

namespace corvath::games::brambletap {

namespace views::splash {
class GameSplashPuzzle;
}
namespace model {
class Model;
}

class Brambletap : public gaming::core::GameApplication {
public:
    // The bitmap font's packaged glyph sheet (page 0) and its AngelCode XML
    // descriptor; text fields name the font "Gabriela".
    static constexpr const char* GabrielaFontTexture = "fonts/Gabriela.png";
    static constexpr const char* GabrielaFontXml = "fonts/Gabriela.xml";
    static constexpr const char* APP_NAME = "Bramble Tap";
    static constexpr int ANALYTICS_DISPATCH_INTERVAL = 20;

    Brambletap();
    ~Brambletap() override;

    // Asks the advertising extension for an interstitial with the ad-unit id
    // (shown as soon as it arrives); nothing where adverts are not supported.
    //   if (level->adRequired) Brambletap::loadAdnetInterstitial();
    static void loadAdnetInterstitial();

    // The puzzle splash's end callback; later calls do nothing.
    void removePuzzleSplash();

protected:
    void splashAdded(int index) override;
    void splashChainComplete() override;
    void lumoraInitializedHandler(platform::events::Event& event);
    void textureLoaded();

    // Held until the splash chain completes, empty from then on.
    std::shared_ptr<views::splash::GameSplashPuzzle> gameSplash;
    // Made when the GPU layer is up, empty before.
    std::shared_ptr<model::Model> model;
    // Set only where analytics are supported; the extension is the process's.
    platform::analytics::IAnalytics* analytics = nullptr;
    std::shared_ptr<platform::analytics::ITracker> tracker;

private:
    void preAddPuzzleSplash();
    // Registers "Gabriela" once its glyph sheet has been read; the future
    // completes then (also when the font cannot be read, logged).
    std::shared_ptr<emberlith::core::async::Future> registerFonts();
    // The save and the first-run analytics of the splash end.
    void sendInitAnalytics();
    void onFailedReceiveAd(platform::ads::AdEvent& event);
    void onReceiveAd(platform::ads::AdEvent& event);

    bool puzzleEnded_ = false;
    bool initAnalyticsPending_ = false;  // the puzzle ended before the model existed
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::ScopedListener lumoraInitialized_, adFailed_, adReceived_;
};

}  // namespace corvath::games::brambletap
