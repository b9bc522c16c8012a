#pragma once
// StartupApplication: what the program runs until the game's own main class
// exists. It sets the game's design canvas (768 x 1024, 240 DPI), shows the
// start-up splashes with the packaged artwork (the company logo on the
// classic stage's white for 1000 ms, then the title over the splash
// background for 2000 ms) and leaves the empty GPU root behind them, which
// draws black. It registers the three locale tables ("en", "ru", "ua") and
// selects English, as the game does at start-up. When the GPU layer is up it
// makes the game model (registered as the instance of model::Model), which
// keeps the player's progress in the user's data folder, and logs one line.
#include "framework/gaming/core/GameApplication.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap {

class StartupApplication : public gaming::core::GameApplication {
public:
    static constexpr double LOGO_MS = 1000;
    static constexpr double TITLE_MS = 2000;

    StartupApplication();

private:
    platform::events::ScopedListener lumoraInitialized_;
};

}  // namespace corvath::games::brambletap
