#pragma once
// SettingsView: the state "settings". Over the moving 2013 night city it
// shows the title, the sound-effect and music switches, the credits button,
// the English, Russian and Ukrainian buttons (one of them selected, as a
// radio group) and the back button.
//
//   control                   effect (each on "triggered": a touch that ends on it)
//   sound-effect switch       the model's muteSounds = selected (effects volume 0 or 1)
//   music switch              the model's muteMusic = selected (music fades to 0 or 1 over 1 s)
//   EN, RU, UA                the model's locale and the locale manager's language: "en", "ru", "ua"
//   credits                   "switchToState" "credits"
//   back                      "switchToState" "menu"
// A switch flips, and a language button is selected, as soon as a touch
// begins on it; a touch that ends off it changes nothing in the model, and
// the control shows again what the model holds. The switches and the group
// read the model when the screen is built (a language other than "en", "ru"
// or "ua" selects no button); the screen saves nothing: the model's next save
// stores the choices. Needs MenuTextures, CommonTextures and GameAudioBundle
// loaded, and the game model registered.
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/ToggleButton.h"
#include "framework/gaming/components/supportClasses/RadioButtonGroup.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::locale {
class LocaleManager;
}
namespace corvath::games::brambletap::model {
class Model;
}
namespace corvath::games::brambletap::textures {
class CommonTextures;
class MenuTextures;
}  // namespace corvath::games::brambletap::textures

namespace corvath::games::brambletap::views {

namespace components {
class CityLayer2013;
}

class SettingsView : public gaming::components::Sprite {
public:
    SettingsView();
    ~SettingsView() override;

    // The position of a language in the group: 0, 1 and 2 for "en", "ru" and
    // "ua", -1 for anything else.
    static int languageIndex(const std::string& locale);

protected:
    void soundsHandler();
    void musicHandler();
    void enHandler();
    void ruHandler();
    void uaHandler();

    std::shared_ptr<textures::CommonTextures> commonTextureBundle;
    std::shared_ptr<textures::MenuTextures> menuTextureBundle;
    std::shared_ptr<model::Model> model;
    std::shared_ptr<gaming::locale::LocaleManager> lm;
    std::shared_ptr<gaming::components::supportClasses::RadioButtonGroup> group;

    std::shared_ptr<components::CityLayer2013> background;
    std::shared_ptr<gaming::components::Image> gameName;
    std::shared_ptr<gaming::components::ToggleButton> soundsButton;
    std::shared_ptr<gaming::components::ToggleButton> musicButton;
    std::shared_ptr<gaming::components::Button> creditsButton;
    std::shared_ptr<gaming::components::ToggleButton> enButton;
    std::shared_ptr<gaming::components::ToggleButton> ruButton;
    std::shared_ptr<gaming::components::ToggleButton> uaButton;
    std::shared_ptr<gaming::components::Button> backButton;

private:
    void setLanguage(const std::string& locale);
    // The language buttons as the model's language has them.
    void showLanguage();
    // Calls the handler on "triggered", and after every touch that ends,
    // however it ends, calls restore, which puts the control back in line
    // with the model.
    void listen(gaming::components::Button& control, void (SettingsView::*handler)(),
                void (SettingsView::*restore)());
    void showSounds();
    void showMusic();

    std::vector<platform::events::ScopedListener> listeners_;
};

}  // namespace corvath::games::brambletap::views
