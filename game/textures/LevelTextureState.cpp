/*
 * Keeps the shared bundles of a play and one toy's part catalogue loaded together, and hands out
 * that toy's part textures. The constructor adds the shared bundles to the base state and files
 * the toy catalogues in levelMap_ by level id. On load, the selected level's id picks one
 * catalogue from that map, which currentLevel_ then remembers. Load, release and releaseDifference
 * all end the previous toy through unloadCurrentLevel, so at most one catalogue is held as
 * current.
 */
#include "game/textures/LevelTextureState.h"

#include <utility>

#include "framework/core/async/Future.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/levels/ToyTextures.h"

namespace corvath::games::brambletap::textures {

using emberlith::core::async::Future;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using namespace levels;

namespace {
// Carries the catalogue types as a parameter pack and holds no data. The constructor unpacks it,
// so adding a toy to Toys is enough to have it filed.
template <class... Catalogues>
struct CatalogueList {};

// The toys in the order they are filed; each level id is "level" and the toy's name.
using Toys =
    CatalogueList<BallTextures, BusTextures, CubesTextures, EkskavatorTextures, FishTextures,
                  HelicopterTextures, KosmonavtTextures, LocomotiveTextures, LondonBusTextures,
                  MatreshkaTextures, PiramidkaTextures, PlaneTextures, PoliceCarTextures, PozhezhnaTextures,
                  RocketTextures, RockingHorseTextures, ShipTextures, SnakeTextures, TraktorTextures,
                  TruckTextures, UfoTextures, BearTextures, CannonTextures, ClownTextures, DuckTextures,
                  NevalashkaTextures, TankTextures, PhoneTextures, PianinoTextures, HorseTextures>;
}  // namespace

// Supplies the game's own sounds and level source to the longer create.
std::shared_ptr<LevelTextureState> LevelTextureState::create(std::string name) {
    // The model is fetched once, here, but the selection is read through it at each call, so a
    // level chosen later is still seen by the next load.
    return create(std::move(name), std::make_shared<sounds::GameAudioBundle>(),
                  [model = model::Model::getInstance()] {
                      // No selected room, or a room with no selected level, gives an empty id
                      // instead of a null dereference.
                      const auto room = model->selectedRoom->valueAs<model::Room>();
                      const auto level = room ? room->selectedLevel->valueAs<model::Level>() : nullptr;
                      return level ? level->uid : std::string();
                  });
}

// Callers get back the state made here even if the locator already held one and kept it.
std::shared_ptr<LevelTextureState> LevelTextureState::create(
    std::string name, std::shared_ptr<emberlith::core::assets::IAssetBundle> gameAudio,
    SelectedLevelId selectedLevelId) {
    auto state = std::make_shared<LevelTextureState>(std::move(name), std::move(gameAudio),
                                                     std::move(selectedLevelId));
    gaming::core::SingletonLocator::register_<LevelTextureState>(state);
    return state;
}

// Adds five bundles to the base state, then files the catalogues in levelMap_ only. Each key is
// "level" plus the catalogue's toyName(), so TankTextures is found under "levelTank" if its
// toyName() is "Tank". Getting a catalogue here does not load it.
LevelTextureState::LevelTextureState(std::string name,
                                     std::shared_ptr<emberlith::core::assets::IAssetBundle> gameAudio,
                                     SelectedLevelId selectedLevelId)
    : AssetState(std::move(name)), selectedLevelId_(std::move(selectedLevelId)) {
    addBundle(TextureBundle::get<CommonTextures>());
    addBundle(TextureBundle::get<GameItemTextures>());
    addBundle(TextureBundle::get<GameTextures>());
    addBundle(TextureBundle::get<LevelCommonTextures>());
    addBundle(std::move(gameAudio));
    // The shared instance of each catalogue is the one that knows its part order.
    [this]<class... Catalogues>(CatalogueList<Catalogues...>) {
        (addBundleByLevel(TextureBundle::get<Catalogues>(), "level" + std::string(Catalogues::toyName())),
         ...);
    }(Toys{});
}

void LevelTextureState::addBundleByLevel(std::shared_ptr<LevelTexturesBase> bundle,
                                         const std::string& levelId) {
    levelMap_[levelId] = std::move(bundle);
}

// Uses find and not operator[], which would insert an empty entry for an unknown id and could not
// be called in a const method.
std::shared_ptr<LevelTexturesBase> LevelTextureState::catalogueOf(const std::string& levelId) const {
    const auto found = levelMap_.find(levelId);
    return found == levelMap_.end() ? nullptr : found->second;
}

// Looks in the whole map, not just at currentLevel_, so a level other than the loaded one can be
// asked for as well.
std::shared_ptr<platform::display::Texture> LevelTextureState::getLevelTexturePartById(
    const std::string& levelId, int32_t index) const {
    const auto catalogue = catalogueOf(levelId);
    if (!catalogue) {
        Log::error("No part textures for level: {0}", levelId);
        return nullptr;
    }
    // Valid indexes run from 0 to numParts() - 1: with 13 parts, 12 passes and 13 is logged and
    // answered with null. The check comes first so that getPart only sees indexes in range.
    if (index < 0 || index >= catalogue->numParts()) {
        Log::error("No part {0} of level {1}, which has {2}", index, levelId, catalogue->numParts());
        return nullptr;
    }
    return catalogue->getPart(index);
}

// The order matters: the old toy is dropped before currentLevel_ is overwritten, since afterwards
// nothing here would remember which catalogue to unload.
std::shared_ptr<Future> LevelTextureState::load() {
    unloadCurrentLevel();
    // A state made with an empty function is treated as having no level selected.
    const std::string levelId = selectedLevelId_ ? selectedLevelId_() : std::string();
    currentLevel_ = catalogueOf(levelId);
    auto shared = AssetState::load();
    // A missing catalogue does not fail the load. currentLevel_ stays null, so the later unload
    // has nothing to do.
    if (!currentLevel_) {
        Log::error("No part textures for level: {0}; loading the shared textures alone", levelId);
        return shared;
    }
    // The catalogue's load is started without waiting for the shared bundles to finish.
    return Future::forEach(std::move(shared), currentLevel_->load());
}

void LevelTextureState::release() {
    AssetState::release();
    unloadCurrentLevel();
}

// nextState is compared for the shared bundles only. The toy goes even if the next state is about
// to play the same one.
void LevelTextureState::releaseDifference(const AssetState* nextState) {
    AssetState::releaseDifference(nextState);
    unloadCurrentLevel();
}

void LevelTextureState::unloadCurrentLevel() {
    // The field is cleared before unload runs, so a repeated call finds null and does nothing.
    if (auto level = std::exchange(currentLevel_, nullptr)) level->unload();
}

}  // namespace corvath::games::brambletap::textures
