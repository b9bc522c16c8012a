#pragma once
// GameItemTextures: everything that falls on the play screen. One atlas,
// "game_items_atlas" (layout "../textures/GameItemsAtlas.xml"), holds the 170
// drawings of the boxes' animation frames, the candies, the time items, the
// shield, the frost overlay and the two lasers; the TNT box's ring, too big to
// share the sheet, is a texture of its own. All are drawn at the texture scale.
//
// Single-texture getters return null until the first load has built them.
// Frame-list getters build a new list on every call, in play order; read
// before the first load, the list comes back empty and is filled in place
// when that load completes, so a clip made from it never sees a null frame.
// Items keep what they got: the texture objects stay the same across unloads
// and reloads, which refill them. One shared instance (see TextureBundle).
//   GameItemTextures items;
//   auto clip = std::make_shared<FrameAnimation>(*items.boxRed(), 20);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/textures/TextureBundle.h"

namespace corvath::games::brambletap::textures {

class GameItemTextures : public emberlith::core::textures::TextureBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures::GameItemTextures";
    static constexpr std::string_view ATLAS = "game_items_atlas";
    using Texture = platform::display::Texture;

    std::shared_ptr<Texture> tNTCircle();
    std::shared_ptr<Texture> timerPlus();
    std::shared_ptr<Texture> timerMinus();
    std::shared_ptr<Texture> timeMachine();
    std::shared_ptr<Texture> shield();
    std::shared_ptr<Texture> frostEffect();
    std::shared_ptr<Texture> candyLollipop();
    // Drawn for completeness; the play screen's jar comes from GameTextures.
    std::shared_ptr<Texture> candyJar();
    std::shared_ptr<Texture> candyHorn();
    std::shared_ptr<Texture> candyBoy();
    std::shared_ptr<Texture> laserEffectRedRight();
    std::shared_ptr<Texture> laserEffectRedLeft();
    std::shared_ptr<Texture> laserEffectBlueRight();
    std::shared_ptr<Texture> laserEffectBlueLeft();

    // The beam's four drawings forward and back: 1, 2, 3, 4, 3, 2.
    std::shared_ptr<TextureList> laserEffectRed();
    std::shared_ptr<TextureList> laserEffectBlue();
    // Thirteen frames each, but the energy ball's six.
    std::shared_ptr<TextureList> boxRed();
    std::shared_ptr<TextureList> boxYellow();
    std::shared_ptr<TextureList> boxGreen();
    std::shared_ptr<TextureList> boxWood();
    std::shared_ptr<TextureList> boxWoodDamaged();
    std::shared_ptr<TextureList> boxTnt();
    std::shared_ptr<TextureList> boxEnergy();
    std::shared_ptr<TextureList> boxMetal();
    std::shared_ptr<TextureList> boxMetalDamagedA();
    std::shared_ptr<TextureList> boxMetalDamagedB();
    std::shared_ptr<TextureList> boxMetalDamagedC();
    std::shared_ptr<TextureList> boxMetalDamagedD();

protected:
    void regTextures() override;
    void onLoaded() override;

private:
    struct PendingList {
        std::weak_ptr<TextureList> list;
        std::vector<std::string> frames;
    };

    std::shared_ptr<TextureList> frameList(std::vector<std::string> frames);
    std::shared_ptr<Texture> entry(const platform::vector::SymbolInfo& symbol);

    std::vector<PendingList> pending_;  // the shared instance's lists read before the atlas existed
};

}  // namespace corvath::games::brambletap::textures
