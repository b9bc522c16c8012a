#pragma once
// MenuTextures: the title, the score badge and the buttons of the menu and
// settings screens, each drawn into a texture of its own at the texture scale.
// The close buttons are here as textures of their own besides their entries in
// CommonTextures' pop-up atlas: the menu's exit button uses these. The
// language buttons' Up look is the drawing of the language not chosen
// ("Normal"), the Down look the chosen one ("Selected"). One shared instance
// (see TextureBundle); getters return null until the first load.
#include <memory>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class MenuTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.textures::MenuTextures";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> gameName();
    std::shared_ptr<Texture> menuScoreLabel();
    std::shared_ptr<Texture> closeUpButton();
    std::shared_ptr<Texture> closeDownButton();
    std::shared_ptr<Texture> playUpButton();
    std::shared_ptr<Texture> playDownButton();
    std::shared_ptr<Texture> settingsUpButton();
    std::shared_ptr<Texture> settingsDownButton();
    std::shared_ptr<Texture> facebookUpButton();
    std::shared_ptr<Texture> facebookDownButton();
    std::shared_ptr<Texture> twitterUpButton();
    std::shared_ptr<Texture> twitterDownButton();
    std::shared_ptr<Texture> soundOnUpButton();
    std::shared_ptr<Texture> soundOnDownButton();
    std::shared_ptr<Texture> soundOffUpButton();
    std::shared_ptr<Texture> soundOffDownButton();
    std::shared_ptr<Texture> sfxOnUpButton();
    std::shared_ptr<Texture> sfxOnDownButton();
    std::shared_ptr<Texture> sfxOffUpButton();
    std::shared_ptr<Texture> sfxOffDownButton();
    std::shared_ptr<Texture> creditsUpButton();
    std::shared_ptr<Texture> creditsDownButton();
    std::shared_ptr<Texture> langEngUpButton();
    std::shared_ptr<Texture> langEngDownButton();
    std::shared_ptr<Texture> langRuUpButton();
    std::shared_ptr<Texture> langRuDownButton();
    std::shared_ptr<Texture> langUaUpButton();
    std::shared_ptr<Texture> langUaDownButton();

protected:
    void regTextures() override;
};

}  // namespace corvath::games::brambletap::textures
