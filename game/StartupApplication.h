#pragma once
// StartupApplication: what the program runs until the game's own main class
// exists. It sets the game's design canvas (768 x 1024, 240 DPI) and runs the
// start-up splashes as the game will: the company logo for one splash period,
// with the puzzle splash added invisibly two frames in (so its pieces start
// vanishing) and made visible when it becomes the current splash. It
// registers the three locale tables ("en", "ru", "ua") and selects English.
// When the GPU layer is up it turns both stages black, makes the game model
// (the instance of model::Model, which keeps the player's progress in the
// user's data folder), registers the bitmap font "Gabriela" and loads the
// first bundles (CommonTextures, MenuTextures, GameAudioBundle) as one group.
// Once they are loaded it sets the MainView, which builds the menu behind the
// splash, and a frame later the puzzle shows its tap prompt. A tap on the
// prompt, or the puzzle's last piece tick, ends the splash chain (once) and
// saves the model; the menu is then on show.
#include <memory>

#include "framework/gaming/core/GameApplication.h"
#include "platform/events/ScopedListener.h"

namespace emberlith::core::async {
class Future;
}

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
    // Registers "Gabriela" once its glyph sheet has been read; the future
    // completes then (also when the sheet cannot be read, logged).
    std::shared_ptr<emberlith::core::async::Future> registerFonts();
    void textureLoaded();

    std::shared_ptr<model::Model> _model;  // made when the GPU layer is up
    bool puzzleEnded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::ScopedListener lumoraInitialized_;
};

}  // namespace corvath::games::brambletap
