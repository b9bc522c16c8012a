#pragma once
// CommonTextures: what every screen shares. The three particle images at
// their own pixel size ("snowflake", "blob", "star"), and three atlases drawn
// at the texture scale: the backdrop's skies, farthest city layers, clouds and
// stars ("CommonTexturesAtlas1"), its nearer city layers ("CommonTexturesAtlas2")
// and the pop-up panel with its confirm, close and back buttons
// ("CommonTexturesAtlas3"). One shared instance (see TextureBundle); every
// getter looks its texture up anew and returns null until the first load has
// built it.
//   auto common = TextureBundle::get<CommonTextures>();
//   common->load()->then([common] { sky->setTexture(common->menuBackground2013()); });
#include <memory>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class CommonTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures::CommonTextures";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> snowflake();
    std::shared_ptr<Texture> blob();
    std::shared_ptr<Texture> star();

    std::shared_ptr<Texture> cloud3();
    std::shared_ptr<Texture> cloud2();
    std::shared_ptr<Texture> cloud1();
    std::shared_ptr<Texture> whiteStarSmall();
    std::shared_ptr<Texture> whiteStarMedium();
    std::shared_ptr<Texture> whiteStarBig();
    std::shared_ptr<Texture> menuBackground2014City4();
    std::shared_ptr<Texture> menuBackground2013City4();
    std::shared_ptr<Texture> menuBackground2014();
    std::shared_ptr<Texture> menuBackground2013();

    std::shared_ptr<Texture> menuBackground2014City3();
    std::shared_ptr<Texture> menuBackground2014City2();
    std::shared_ptr<Texture> menuBackground2014City1();
    std::shared_ptr<Texture> menuBackground2013City3();
    std::shared_ptr<Texture> menuBackground2013City2();
    std::shared_ptr<Texture> menuBackground2013City1();

    std::shared_ptr<Texture> confirmUpButton();
    std::shared_ptr<Texture> confirmDownButton();
    std::shared_ptr<Texture> closeUpButton();
    std::shared_ptr<Texture> closeDownButton();
    std::shared_ptr<Texture> backUpButton();
    std::shared_ptr<Texture> backDownButton();
    std::shared_ptr<Texture> dialogBackground();

protected:
    void regTextures() override;
};

}  // namespace corvath::games::brambletap::textures
