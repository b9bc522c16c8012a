#pragma once
// LevelTextures: the room and level cards' shade over a locked card, their
// lock, and the three promotion pictures, each a texture of its own at the
// texture scale. The first room card shows `roomAd` (the drawing LevelAd); an
// advert level card reads its picture with getTexture and the symbol its
// level names (LevelAd, LevelAd2 or LevelAd3). One shared instance (see
// TextureBundle); getters return null until the first load.
#include <memory>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class LevelTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.textures::LevelTextures";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> levelBackgroundShade();
    std::shared_ptr<Texture> levelLock();
    std::shared_ptr<Texture> roomAd();
    std::shared_ptr<Texture> levelAd2();
    std::shared_ptr<Texture> levelAd3();

protected:
    void regTextures() override;
};

}  // namespace corvath::games::brambletap::textures
