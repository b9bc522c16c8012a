/*
 * Drives the play screen's state through screen changes and checks what stays drawn. The state
 * holds five shared bundles and, beside them, the parts of the one toy whose level id its selector
 * gives at load time. The Play fixture sets it beside a result screen with the same bundles and a
 * room list with fewer, so that moving between them shows which textures are kept and which are
 * let go. Later tests cover part lookup by id and index, a level without a toy, and a state that
 * reads its selection from the game model.
 */
#include "game/textures/LevelTextureState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "game/model/GameModel.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/levels/ToyTextures.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap::textures {
namespace {

using catalogue_test::CatalogueWorld;
using emberlith::core::assets::AssetManager;
using emberlith::core::assets::AssetState;
using emberlith::core::assets::IAssetBundle;
using emberlith::core::async::Future;
using emberlith::core::textures::TextureBundle;

// The sound catalogue's stand-in: counts what the states ask of it.
class Sounds : public IAssetBundle {
public:
    // Finishes on the next frame rather than at once, so a switch has to be waited for before its
    // result is checked.
    std::shared_ptr<Future> load() override {
        ++loads;
        return Future::nextFrame();
    }
    void unload() override { ++unloads; }
    std::string name() const override { return "sounds"; }
    int loads = 0, unloads = 0;
};

// The play screen's state with the screens around it, drawn small (a quarter
// of the design size) to load fast.
struct Play {
    // The locator is cleared first because create() makes the new state the one the locator finds.
    // The lambda captures this, so the state sees whatever selected holds when it asks, and a Play
    // must not be copied or moved.
    Play() {
        gaming::core::SingletonLocator::resetForTests();
        game = LevelTextureState::create("gameState", sounds, [this] { return selected; });
        // Built from the game state's own bundle list, so a switch to it has no shared bundle to
        // drop; the toy is not in that list.
        score = std::make_shared<AssetState>("scoreState", game->getBundles());
        // Leaves out GameItemTextures and GameTextures, so a switch here from the result screen
        // drops the game items.
        rooms = std::make_shared<AssetState>(
            "roomsState", AssetState::Bundles{TextureBundle::get<CommonTextures>(),
                                              TextureBundle::get<LevelCommonTextures>(), sounds});
        manager.setStates({game, score, rooms});
    }
    ~Play() { gaming::core::SingletonLocator::resetForTests(); }

    bool enter(const std::shared_ptr<AssetState>& state) { return world.wait(manager.switchToState(state)); }
    // The id is set before the switch, since the state reads it through the selector while
    // loading.
    bool play(std::string levelId) {
        selected = std::move(levelId);
        return enter(game);
    }
    // Whether the part's texture holds its drawing.
    bool drawn(const std::string& levelId, int32_t index = 0) {
        // False both for a part that is null, as before the toy's first load, and for a part whose
        // storage is gone; tests that must tell the two apart compare the pointer.
        auto part = game->getLevelTexturePartById(levelId, index);
        return part && part->hasStorage();
    }
    bool itemsDrawn() { return TextureBundle::get<GameItemTextures>()->timerPlus()->hasStorage(); }

    // Declared first, so it is built before the states and bundles below and destroyed after them.
    CatalogueWorld world{0.25};
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::string selected;
    std::shared_ptr<LevelTextureState> game;
    std::shared_ptr<AssetState> score, rooms;
    AssetManager manager;
};

TEST(LevelTextureState, SharesFiveBundlesInOrderAndIsTheOneTheScreensFind) {
    Play p;
    std::vector<std::string> names;
    for (const auto& bundle : p.game->getBundles()) names.push_back(bundle->name());
    EXPECT_EQ(names, (std::vector<std::string>{std::string(CommonTextures::QUALIFIED_NAME),
                                               std::string(GameItemTextures::QUALIFIED_NAME),
                                               std::string(GameTextures::QUALIFIED_NAME),
                                               std::string(LevelCommonTextures::QUALIFIED_NAME), "sounds"}))
        << "no part catalogue is a bundle of the state";
    EXPECT_EQ(p.game->name, "gameState");
    EXPECT_EQ(gaming::core::SingletonLocator::getInstance<LevelTextureState>(), p.game);
}

TEST(LevelTextureState, LoadsOnlyTheSelectedToyBesideTheSharedBundlesAndLetsItGoWhenLeft) {
    Play p;
    EXPECT_EQ(p.game->getLevelTexturePartById("levelFish", 0), nullptr) << "none before its first load";
    ASSERT_TRUE(p.play("levelFish"));
    EXPECT_TRUE(p.drawn("levelFish", 0));
    EXPECT_TRUE(p.drawn("levelFish", 1));
    EXPECT_TRUE(p.itemsDrawn());
    EXPECT_EQ(p.game->getLevelTexturePartById("levelTank", 0), nullptr) << "no other toy is drawn";
    const auto fish = p.game->getLevelTexturePartById("levelFish", 0);

    ASSERT_TRUE(p.enter(p.score));  // the result screen keeps the shared bundles
    EXPECT_FALSE(p.drawn("levelFish"));
    EXPECT_EQ(p.game->getLevelTexturePartById("levelFish", 0), fish)
        << "the texture object outlives its unload";
    EXPECT_TRUE(p.itemsDrawn());
    EXPECT_EQ(p.sounds->unloads, 0);

    ASSERT_TRUE(p.enter(p.rooms));  // the level list lets the game items go too
    EXPECT_FALSE(p.itemsDrawn());
    ASSERT_TRUE(p.play("levelTank"));
    // Index 12 is the last of the tank's 13 parts, so the toy is drawn to its end.
    EXPECT_TRUE(p.drawn("levelTank", 12));
    EXPECT_FALSE(p.drawn("levelFish"));
    EXPECT_TRUE(p.itemsDrawn());
}

TEST(LevelTextureState, ARestartFromThePauseLoadsNothingAndOneFromTheResultScreenLoadsTheToyAgain) {
    Play p;
    ASSERT_TRUE(p.play("levelDuck"));
    // Taken after the first load: entering the same state with the same toy must leave the count
    // where it is.
    const int soundLoads = p.sounds->loads;
    ASSERT_TRUE(p.play("levelDuck"));  // the pause pop-up shares the state
    EXPECT_EQ(p.sounds->loads, soundLoads);
    EXPECT_TRUE(p.drawn("levelDuck", 2));

    ASSERT_TRUE(p.enter(p.score));
    EXPECT_FALSE(p.drawn("levelDuck"));
    ASSERT_TRUE(p.play("levelDuck"));
    EXPECT_TRUE(p.drawn("levelDuck", 2));
}

TEST(LevelTextureState, ReleaseLetsEverythingGoAndTheNextLoadDrawsTheToyAgain) {
    Play p;
    ASSERT_TRUE(p.play("levelCubes"));
    p.manager.releaseCurrentState();  // back from the background without a GPU context
    EXPECT_FALSE(p.drawn("levelCubes"));
    EXPECT_FALSE(p.itemsDrawn());
    EXPECT_EQ(p.sounds->unloads, 1);
    // The selection still holds levelCubes, so the state finds its toy again with no new choice
    // made.
    ASSERT_TRUE(p.world.wait(p.manager.loadCurrentState()));
    EXPECT_TRUE(p.drawn("levelCubes", 3));
    EXPECT_TRUE(p.itemsDrawn());
}

TEST(LevelTextureState, GivesAPartByLevelIdAndIndexFromZeroAndNothingForAnythingElse) {
    Play p;
    support::LogCapture log;
    ASSERT_TRUE(p.play("levelPianino"));
    // Indexes start at zero and part names at one, so index 16 is PianinoPart17, the last.
    const auto last = p.game->getLevelTexturePartById("levelPianino", 16);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, TextureBundle::get<levels::PianinoTextures>()->getTexture(
                        &::textures::toys::pianino::PianinoPart17));
    struct Case {
        const char* levelId;
        int32_t index;
        const char* logged;
    };
    // 17 is one past the last index and -1 one before the first; the other two ids name no toy.
    // All four give null and a log line, not an exception as getPart does on the catalogue itself.
    for (const Case& c : {Case{"levelPianino", 17, "No part 17 of level levelPianino, which has 17"},
                          Case{"levelPianino", -1, "No part -1 of level levelPianino"},
                          Case{"levelAd", 0, "No part textures for level: levelAd"},
                          Case{"", 0, "No part textures for level: "}}) {
        SCOPED_TRACE(c.levelId);
        EXPECT_EQ(p.game->getLevelTexturePartById(c.levelId, c.index), nullptr);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

TEST(LevelTextureState, ALevelWithoutAToyLoadsTheSharedBundlesAloneAndSaysSo) {
    Play p;
    support::LogCapture log;
    // The load still counts as a success, so a level without a toy can be entered.
    ASSERT_TRUE(p.play("levelAd"));
    EXPECT_TRUE(log.contains("No part textures for level: levelAd")) << log.text();
    EXPECT_TRUE(p.itemsDrawn());
    EXPECT_EQ(p.sounds->loads, 1);
    ASSERT_TRUE(p.enter(p.rooms));
    ASSERT_TRUE(p.play("levelBall"));
    EXPECT_TRUE(p.drawn("levelBall", 6));
}

TEST(LevelTextureState, TheGamesStatePlaysTheLevelSelectedInTheGameModelWithTheGamesSounds) {
    struct GameWorld {
        GameWorld() {
            gaming::core::SingletonLocator::resetForTests();
            gaming::core::GameGlobals::gp_internal::preinitialize(nullptr);  // the model's system manager
            model = std::make_shared<model::GameModel>();
            gaming::core::SingletonLocator::register_<model::Model>(model);
        }
        // The model's references go first, here and then in the locator, and the globals set up
        // before it was built go last.
        ~GameWorld() {
            model.reset();
            gaming::core::SingletonLocator::resetForTests();
            gaming::core::GameGlobals::gp_internal::resetForTests();
        }
        CatalogueWorld world{0.25};
        std::shared_ptr<model::GameModel> model;
    } g;
    support::LogCapture log;
    // With neither sounds nor selector given, create() falls back to the game's audio bundle and
    // to the selection in the registered model.
    auto state = LevelTextureState::create("gameState");
    EXPECT_EQ(state->getBundles().back()->name(), sounds::GameAudioBundle::QUALIFIED_NAME);

    const auto room = g.model->roomList()[2];
    const auto level = room->levelList()[3];
    g.model->selectedRoom->setValue(room);
    room->selectedLevel->setValue(level);
    ASSERT_TRUE(g.world.wait(state->load()));
    const auto part = state->getLevelTexturePartById(level->uid, 0);
    ASSERT_NE(part, nullptr) << level->uid;
    EXPECT_TRUE(part->hasStorage());

    // No selected level reads as an empty id, hence the gap before the semicolon in the expected
    // log line. Loading again without an unload in between still releases the former toy's part.
    room->selectedLevel->setValue(nullptr);
    ASSERT_TRUE(g.world.wait(state->load()));
    EXPECT_FALSE(part->hasStorage());
    EXPECT_TRUE(log.contains("No part textures for level: ; loading the shared textures alone"))
        << log.text();
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
