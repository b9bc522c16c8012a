#pragma once
// StartupApplication: what the program runs until the game's own main class
// exists. It sets the game's design canvas (768 x 1024, 240 DPI) and runs the
// start-up splashes as the game will: the company logo for one splash period,
// with the puzzle splash added invisibly two frames in (so its pieces start
// vanishing) and made visible when it becomes the current splash. When the
// GPU layer is up it turns both stages black and, a frame later, shows the
// puzzle's tap prompt in place of the main view that does not exist yet. A
// tap on the prompt, or the puzzle's last piece tick, ends the splash chain
// (once), leaving the empty GPU root, which draws black. Meanwhile it loads
// the common and menu texture catalogues, as the game's start-up will, and
// logs a line when they are loaded, and loads the game's sounds, looping the
// menu music once they have loaded and playing the click sound whenever a
// touch begins on the GPU stage (where the screens' buttons will). It
// registers the three locale tables ("en", "ru", "ua") and selects English,
// as the game does at start-up. With the GPU layer it makes the game model
// (the instance of model::Model), which keeps the player's progress in the
// user's data folder and is saved once when the puzzle splash ends.
#include <memory>

#include "framework/gaming/core/GameApplication.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap {

namespace views::splash {
class GameSplashPuzzle;
}
namespace model {
class Model;
}

class StartupApplication : public gaming::core::GameApplication {
public:
    StartupApplication();
    ~StartupApplication() override;

    // The puzzle splash's end callback; later calls do nothing.
    void removePuzzleSplash();

protected:
    void splashAdded(int index) override;
    void splashChainComplete() override;

    // Held until the splash chain completes, empty from then on.
    std::shared_ptr<views::splash::GameSplashPuzzle> gameSplash;

private:
    void preAddPuzzleSplash();
    void lumoraInitializedHandler();
    void startSounds();

    std::shared_ptr<model::Model> _model;  // made when the GPU layer is up
    bool puzzleEnded_ = false;
    platform::events::ScopedListener lumoraInitialized_;
    platform::events::ScopedListener stageTouch_;
};

}  // namespace corvath::games::brambletap
