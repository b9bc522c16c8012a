#pragma once
// GameTextures: the play screen's, the pause pop-up's and the result screen's
// buttons, badges and promotion picture in one atlas ("GameTexturesAtlas"),
// and the help hints' bubble, hand and spotlight as textures of their own,
// all drawn at the texture scale. The candy jar is drawn here as well as in
// GameItemTextures' atlas: the play screen's jar is this one. One shared
// instance (see TextureBundle); getters return null until the first load.
#include <memory>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class GameTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.textures::GameTextures";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> helpHand();
    std::shared_ptr<Texture> helpFocus();
    std::shared_ptr<Texture> helpBackground();
    std::shared_ptr<Texture> pauseAd();
    std::shared_ptr<Texture> bestScore();
    std::shared_ptr<Texture> candyJar();
    std::shared_ptr<Texture> restartUpButton();
    std::shared_ptr<Texture> restartDownButton();
    std::shared_ptr<Texture> pauseUpButton();
    std::shared_ptr<Texture> pauseDownButton();
    std::shared_ptr<Texture> nextUpButton();
    std::shared_ptr<Texture> nextDownButton();
    std::shared_ptr<Texture> menuUpButton();
    std::shared_ptr<Texture> menuDownButton();
    std::shared_ptr<Texture> continueUpButton();
    std::shared_ptr<Texture> continueDownButton();

protected:
    void regTextures() override;
};

}  // namespace corvath::games::brambletap::textures
