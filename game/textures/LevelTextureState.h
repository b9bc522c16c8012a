#pragma once
// LevelTextureState: the asset state of the play screen and the pause pop-up
// ("gameState"). It loads the five bundles every play needs (CommonTextures,
// GameItemTextures, GameTextures, LevelCommonTextures and the game's sound
// catalogue) and, besides them, the part catalogue of the one toy about to be
// played, and it is the one source of part textures, by level id and part
// index. The screen graph makes the one instance, once the game model is
// registered and before the play screen, which then finds it through the game
// UI framework's SingletonLocator:
//   LevelTextureState::create("gameState");
//   auto state = gaming::core::SingletonLocator::getInstance<LevelTextureState>();
//   image->setTexture(state->getLevelTexturePartById("levelTank", 12));   // TankPart13
//
// The part catalogues are not bundles of the state: getBundles() lists only
// the five shared ones, so other states compare and release only those, and
// the toy's catalogue is unloaded whenever the state is left or loaded anew.
//   load()                 unloads the toy loaded last (even when it is the
//                          one selected again), then loads the shared bundles
//                          and the selected level's catalogue as one future;
//                          a selected level without a catalogue is logged and
//                          the shared bundles alone are loaded
//   release()              the shared bundles, then the toy's catalogue
//   releaseDifference(n)   the shared bundles n does not name, then always the
//                          toy's catalogue
// A part texture exists once its catalogue has first loaded (none before)
// and holds its drawing only while the catalogue is loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/assets/AssetState.h"
#include "game/textures/levels/LevelTexturesBase.h"
#include "platform/display/Texture.h"

namespace corvath::games::brambletap::textures {

class LevelTextureState : public emberlith::core::assets::AssetState {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures::LevelTextureState";

    // The uid of the level about to be played, read at every load; empty
    // when none is selected.
    using SelectedLevelId = std::function<std::string()>;

    // Makes the state, registers it with the game UI framework's
    // SingletonLocator (the first one registered stays) and files the thirty
    // toys' part catalogues by level id. The game's state plays the selected
    // level of the selected room of the game model (Model::getInstance(), so
    // one must be registered) with the sounds of GameAudioBundle.
    static std::shared_ptr<LevelTextureState> create(std::string name);
    // The same with another sound catalogue (the last of the shared bundles)
    // and another source of the level to play.
    static std::shared_ptr<LevelTextureState> create(
        std::string name, std::shared_ptr<emberlith::core::assets::IAssetBundle> gameAudio,
        SelectedLevelId selectedLevelId);

    LevelTextureState(std::string name, std::shared_ptr<emberlith::core::assets::IAssetBundle> gameAudio,
                      SelectedLevelId selectedLevelId);

    // The texture of the part (index from 0: part index + 1) of the level's
    // toy; none for an id without a catalogue or an index beyond its parts
    // (both logged), and none before that catalogue's first load.
    std::shared_ptr<platform::display::Texture> getLevelTexturePartById(const std::string& levelId,
                                                                        int32_t index) const;

    std::shared_ptr<emberlith::core::async::Future> load() override;
    void release() override;
    void releaseDifference(const AssetState* nextState) override;

protected:
    // Files the catalogue under the level id; a later one for the same id replaces it.
    void addBundleByLevel(std::shared_ptr<levels::LevelTexturesBase> bundle, const std::string& levelId);

private:
    std::shared_ptr<levels::LevelTexturesBase> catalogueOf(const std::string& levelId) const;
    void unloadCurrentLevel();

    std::unordered_map<std::string, std::shared_ptr<levels::LevelTexturesBase>> levelMap_;
    // The catalogue loaded last; none before the first load and after an unload.
    std::shared_ptr<levels::LevelTexturesBase> currentLevel_;
    SelectedLevelId selectedLevelId_;
};

}  // namespace corvath::games::brambletap::textures
