#pragma once
// MenuView: the state "menu", the first screen after the splashes. Over the
// moving 2013 night city it shows the title, the play button, the exit button
// (not on "ios", whose devices leave applications otherwise), the settings,
// Twitter and Facebook buttons in a row, and the score badge with the game's
// total score (at least two digits, following every change of the model's
// total for as long as the menu lives).
//
//   control             effect
//   play                "switchToState" "rooms"
//   exit                "openPoPup" "exit"
//   settings            "switchToState" "settings"
//   Twitter, Facebook   the makers' page in the external browser
//
// Every arrival on the stage (addedToStageHandler):
//   1. the rate pop-up ("openPoPup" "rate") once the application has run more
//      than 90 000 ms, when the model has not offered it yet; the model then
//      records that it has (stored with the model's next save);
//   2. only where advertising is supported: an interstitial request on the
//      arrivals at which the model's interstitialToShowOnMenu answers true
//      (the second, fourth, sixth... of a run).
// Building it sets the model's language to "en" when the player has chosen
// none. Needs MenuTextures, CommonTextures and GameAudioBundle loaded, and the
// game model registered.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::model {
class Model;
}
namespace corvath::games::brambletap::textures {
class MenuTextures;
}

namespace corvath::games::brambletap::views {

namespace components {
class CityLayer2013;
}

class MenuView : public gaming::components::Sprite {
public:
    // The application's running time after which the first arrival offers the rate pop-up.
    static constexpr std::uint32_t RATE_DELAY_MS = 90000;

    MenuView();
    ~MenuView() override;

protected:
    void totalScoreHandler(std::uint32_t totalScore);
    void addedToStageHandler();

    std::shared_ptr<textures::MenuTextures> menuTextureBundle;
    std::shared_ptr<model::Model> model;
    std::shared_ptr<gaming::components::TextField> totalScoreTxt;

    std::shared_ptr<components::CityLayer2013> background;
    std::shared_ptr<gaming::components::Image> gameName;
    std::shared_ptr<gaming::components::Button> playButton;
    std::shared_ptr<gaming::components::Button> exitButton;  // none on "ios"
    std::shared_ptr<gaming::components::Button> settingsButton;
    std::shared_ptr<gaming::components::Button> twitterButton;
    std::shared_ptr<gaming::components::Button> facebookButton;
    std::shared_ptr<gaming::components::Image> scoreLabel;

private:
    std::vector<platform::events::ScopedListener> listeners_;
};

}  // namespace corvath::games::brambletap::views
