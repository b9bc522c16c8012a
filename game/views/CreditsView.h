#pragma once
// CreditsView: the state "credits". Over the moving 2013 night city it shows
// the title, the nine lines of "${credits}" in the current language (shrunk
// to fit a box of 90% of the screen's width and 45% of its height, centred
// and read from the top) and the back button, which asks for "settings".
// Needs MenuTextures, CommonTextures and GameAudioBundle loaded.
#include <memory>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::textures {
class CommonTextures;
class MenuTextures;
}  // namespace corvath::games::brambletap::textures

namespace corvath::games::brambletap::views {

namespace components {
class CityLayer2013;
}

class CreditsView : public gaming::components::Sprite {
public:
    static constexpr const char* CREDITS_TEXT = "${credits}";

    CreditsView();
    ~CreditsView() override;

protected:
    std::shared_ptr<textures::CommonTextures> commonTextureBundle;
    std::shared_ptr<textures::MenuTextures> menuTextureBundle;

    std::shared_ptr<components::CityLayer2013> background;
    std::shared_ptr<gaming::components::Image> gameName;
    std::shared_ptr<gaming::components::TextField> creditsTxt;
    std::shared_ptr<gaming::components::Button> backButton;

private:
    platform::events::ScopedListener back_;
};

}  // namespace corvath::games::brambletap::views
