#pragma once
// StartupApplication: what the program runs until the game's own main class
// exists. It sets the game's design canvas (768 x 1024, 240 DPI), shows the
// start-up splashes with the packaged artwork (the company logo on the
// classic stage's white for 1000 ms, then the title over the splash
// background for 2000 ms) and leaves the empty GPU root behind them, which
// draws black. It registers the three locale tables ("en", "ru", "ua") and
// selects English, as the game does at start-up. It logs one line when the GPU
// layer is up, then loads the common and menu texture catalogues and logs one
// more when they are loaded; it also loads the game's sounds, loops the menu
// music once they have loaded, and plays the click sound whenever a touch
// begins on the GPU stage (where the screens' buttons will).
#include "framework/gaming/core/GameApplication.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap {

class StartupApplication : public gaming::core::GameApplication {
public:
    static constexpr double LOGO_MS = 1000;
    static constexpr double TITLE_MS = 2000;

    StartupApplication();

private:
    void startSounds();

    platform::events::ScopedListener lumoraInitialized_;
    platform::events::ScopedListener stageTouch_;
};

}  // namespace corvath::games::brambletap
