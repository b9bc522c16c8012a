#pragma once
// LevelCommonTextures: what the room and level pickers, the play screen and
// the result screen share about levels: the two room pictures (read with
// getTexture and the symbol, RoomImage2013 or RoomImage2014), the level card's
// background, score plate and bonus stamp, the candy icon, and both pictures
// of each of the thirty toys, each a texture of its own at the texture scale.
//
// getLevelTextureById answers a toy's picture by level id ("level" and the
// toy's name, compared exactly): the finished toy once the level has been
// completed, its placeholder picture before. Any other id ("", "levelAd",
// "levelMore") answers one blank 1 x 1 texture, made on the first such call
// and kept by the shared instance. One shared instance (see TextureBundle);
// getters and toy pictures are null until the first load.
//   auto picture = levelCommon.getLevelTextureById("levelTank", level->completed());
#include <memory>
#include <string_view>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class LevelCommonTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures::LevelCommonTextures";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> candyScore();
    std::shared_ptr<Texture> levelBackground();
    std::shared_ptr<Texture> levelScoreBackground();
    std::shared_ptr<Texture> bonusLevelUnlocked();

    std::shared_ptr<Texture> getLevelTextureById(std::string_view id, bool completed = false);

protected:
    void regTextures() override;

private:
    std::shared_ptr<Texture> blank_;  // the shared instance's texture of every other id
};

}  // namespace corvath::games::brambletap::textures
