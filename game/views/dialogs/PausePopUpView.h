#pragma once
// PausePopUpView: the pop-up "pause" of the play screen, over the whole
// screen: a 40% black dimming that takes no touches, the promotion picture of
// another game of the makers, and the continue, restart and menu buttons in a
// row below the centre, each with the click sound. While it is open the
// model's pause flag is set, which holds the play screen's clock.
//
//   edge                                effect
//   put on the stage                    pause := true
//   continue (continueHandler)          pause := false; "closePoPup" "pause"
//   restart (replyHandler)              start() of the selected room's selected level;
//                                       "switchToState" "game"; "closePoPup" "pause"
//   menu (menuHandler)                  "switchToState" with the room's level list
//                                       (navigateToRoom); "closePoPup" "pause"
//   a touch begun on the promotion      the click sound; AD_PAUSE_URL in the external
//   ends, wherever (onAdTouch)          browser; the pop-up stays
//   taken off the stage otherwise       pause := false, as continue
// Restart and menu leave the flag set: the play screen clears it when it is
// put on the stage again, and must stay held while the screen fades out. The
// last row is the back key, which the navigator answers by closing the pop-up
// without running any of its handlers (and the play screen closing it at a
// level's end, when nothing is running any more). Needs GameTextures and
// GameAudioBundle loaded, and the game model registered.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::model {
class Model;
}
namespace corvath::games::brambletap::sounds {
class GameAudioBundle;
}
namespace corvath::games::brambletap::textures {
class GameTextures;
}

namespace corvath::games::brambletap::views::dialogs {

class PausePopUpView : public gaming::components::Sprite {
public:
    static constexpr double DIM_ALPHA = 0.4;

    PausePopUpView();
    ~PausePopUpView() override;

    // The level list the menu button leads to from a room of that name:
    // "roomOne" for "2013", "roomTwo" for "2014", else the room list.
    static std::string_view roomState(std::string_view roomName);

protected:
    void continueHandler();
    void replyHandler();
    void menuHandler();
    void navigateToRoom();
    void onAdTouch();

    std::shared_ptr<textures::GameTextures> gameTextureBundle;
    std::shared_ptr<sounds::GameAudioBundle> audioBundle;
    std::shared_ptr<model::Model> model;

    std::shared_ptr<gaming::components::Quad> background;
    std::shared_ptr<gaming::components::Image> pauseAd;
    std::shared_ptr<gaming::components::Button> continueButton;
    std::shared_ptr<gaming::components::Button> restartButton;
    std::shared_ptr<gaming::components::Button> menuButton;

private:
    void addedToStageHandler();
    void removedFromStageHandler();
    void close();

    // Set by restart and menu, which leave the play screen paused.
    bool leavingPlay_ = false;
    std::vector<platform::events::ScopedListener> listeners_;
};

}  // namespace corvath::games::brambletap::views::dialogs
