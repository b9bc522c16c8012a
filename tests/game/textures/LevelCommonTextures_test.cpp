/*
 * Checks how the shared level catalogue finds pictures: by getter, by symbol and by level id,
 * where a flag picks the finished toy or its placeholder. One table holds the expected drawings of
 * 30 toys, and a helper compares the catalogue with it at a given scale, so the same checks run
 * before and after a reload. The tests also fix what an id gives when there is no picture: null
 * for a toy's id before the first load, and one shared blank texture for an id that names no toy.
 */
#include "game/textures/LevelCommonTextures.h"

#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;
using platform::display::Texture;
using platform::vector::SymbolInfo;

// One level id with its two drawings. They are held by reference, so &toy.finished is the address
// of the artwork's own symbol; a copied SymbolInfo would have another address.
struct Toy {
    const char* levelId;
    const SymbolInfo& finished;
    const SymbolInfo& placeholder;
};

const Toy TOYS[] = {
    {"levelCubes", art::toys::cubes::Cubes, art::toys::cubes::CubesSymbol},
    {"levelLocomotive", art::toys::locomotive::Locomotive, art::toys::locomotive::LocomotiveSymbol},
    {"levelRockingHorse", art::toys::rockingHorse::RockingHorse, art::toys::rockingHorse::RockingHorseSymbol},
    {"levelRocket", art::toys::rocket::Rocket, art::toys::rocket::RocketSymbol},
    {"levelFish", art::toys::fish::Fish, art::toys::fish::FishSymbol},
    {"levelPlane", art::toys::plane::Plane, art::toys::plane::PlaneSymbol},
    {"levelShip", art::toys::ship::Ship, art::toys::ship::ShipSymbol},
    {"levelBus", art::toys::bus::Bus, art::toys::bus::BusSymbol},
    {"levelHelicopter", art::toys::helicopter::Helicopter, art::toys::helicopter::HelicopterSymbol},
    {"levelPiramidka", art::toys::piramidka::Piramidka, art::toys::piramidka::PiramidkaSymbol},
    {"levelTruck", art::toys::truck::Truck, art::toys::truck::TruckSymbol},
    {"levelUfo", art::toys::ufo::Ufo, art::toys::ufo::UfoSymbol},
    {"levelBall", art::toys::ball::Ball, art::toys::ball::BallSymbol},
    {"levelPoliceCar", art::toys::policeCar::PoliceCar, art::toys::policeCar::PoliceCarSymbol},
    {"levelTraktor", art::toys::traktor::Traktor, art::toys::traktor::TraktorSymbol},
    {"levelEkskavator", art::toys::ekskavator::Ekskavator, art::toys::ekskavator::EkskavatorSymbol},
    {"levelPozhezhna", art::toys::pozhezhna::Pozhezhna, art::toys::pozhezhna::PozhezhnaSymbol},
    {"levelLondonBus", art::toys::londonBus::LondonBus, art::toys::londonBus::LondonBusSymbol},
    {"levelSnake", art::toys::snake::Snake, art::toys::snake::SnakeSymbol},
    {"levelMatreshka", art::toys::matreshka::Matreshka, art::toys::matreshka::MatreshkaSymbol},
    {"levelKosmonavt", art::toys::kosmonavt::Kosmonavt, art::toys::kosmonavt::KosmonavtSymbol},
    {"levelBear", art::toys::bear::Bear, art::toys::bear::BearSymbol},
    {"levelCannon", art::toys::cannon::Cannon, art::toys::cannon::CannonSymbol},
    {"levelClown", art::toys::clown::Clown, art::toys::clown::ClownSymbol},
    {"levelDuck", art::toys::duck::Duck, art::toys::duck::DuckSymbol},
    {"levelNevalashka", art::toys::nevalashka::Nevalashka, art::toys::nevalashka::NevalashkaSymbol},
    {"levelTank", art::toys::tank::Tank, art::toys::tank::TankSymbol},
    {"levelPhone", art::toys::phone::Phone, art::toys::phone::PhoneSymbol},
    {"levelPianino", art::toys::pianino::Pianino, art::toys::pianino::PianinoSymbol},
    {"levelHorse", art::toys::horse::Horse, art::toys::horse::HorseSymbol},
};

const catalogue_test::Getter<LevelCommonTextures> GETTERS[] = {
    {&LevelCommonTextures::candyScore, art::CandyScore},
    {&LevelCommonTextures::levelBackground, art::LevelBackground},
    {&LevelCommonTextures::levelScoreBackground, art::LevelScoreBackground},
    {&LevelCommonTextures::bonusLevelUnlocked, art::BonusLevelUnlocked},
};

// Runs unchanged at both scales, so the catalogue must already be loaded at the scale passed in.
void expectEveryTextureAt(LevelCommonTextures& level, double scale) {
    catalogue_test::expectOwnTextures<LevelCommonTextures>(level, GETTERS, scale);
    // The two room pictures have no row in GETTERS; they are read by symbol.
    for (const SymbolInfo* room : {&art::RoomImage2013, &art::RoomImage2014})
        catalogue_test::expectOwnTexture(level.getTexture(room), *room, scale);
    for (const Toy& toy : TOYS) {
        SCOPED_TRACE(toy.levelId);
        // The id leads to the finished toy with true and to the placeholder with the flag left
        // out. Comparing with getTexture on the symbol proves that it is the very same texture
        // object, not a second one of the same drawing; the later call with an explicit false pins
        // the default.
        auto finished = level.getLevelTextureById(toy.levelId, true);
        auto placeholder = level.getLevelTextureById(toy.levelId);
        EXPECT_EQ(finished, level.getTexture(&toy.finished));
        EXPECT_EQ(placeholder, level.getTexture(&toy.placeholder));
        EXPECT_EQ(level.getLevelTextureById(toy.levelId, false), placeholder);
        catalogue_test::expectOwnTexture(finished, toy.finished, scale);
        catalogue_test::expectOwnTexture(placeholder, toy.placeholder, scale);
    }
}

TEST(LevelCommonTextures, EveryToyPictureIsFoundByLevelIdAndAReloadAtAnotherScaleKeepsTheTextures) {
    CatalogueWorld world;
    auto level = TextureBundle::get<LevelCommonTextures>();
    EXPECT_EQ(level->getLevelTextureById("levelTank"), nullptr);  // not built yet
    ASSERT_TRUE(world.load({level}));
    expectEveryTextureAt(*level, 1);
    // Kept across the unload below, so that the reload can be shown to refill this object instead
    // of making a new one.
    auto tank = level->getLevelTextureById("levelTank", true);
    EXPECT_EQ(tank->nativeWidth(), 400);

    level->unload();
    world.rescale(0.78125);
    ASSERT_TRUE(world.load({level}));
    expectEveryTextureAt(*level, 0.78125);
    EXPECT_EQ(level->getLevelTextureById("levelTank", true), tank);
    // 400 * 0.78125 is 312.5, so a width of 313 shows that the half pixel is not cut off.
    EXPECT_EQ(tank->nativeWidth(), 313);
    EXPECT_EQ(level->levelScoreBackground()->nativeWidth(), 302);
}

TEST(LevelCommonTextures, EveryOtherIdGivesOneSharedBlankTexture) {
    CatalogueWorld world;
    auto level = TextureBundle::get<LevelCommonTextures>();
    // No load comes before this: the blank is there at once, unlike a toy's texture, which is null
    // until its catalogue is built.
    auto blank = level->getLevelTextureById("");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->nativeWidth(), 1);
    EXPECT_EQ(blank->nativeHeight(), 1);
    // Ids are compared exactly: letter case, prefix and suffix count.
    for (const char* id : {"levelAd", "levelMore", "leveltank", "LevelTank", "Tank", "levelTank ", "level"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(level->getLevelTextureById(id), blank);
        EXPECT_EQ(level->getLevelTextureById(id, true), blank);
    }
    // A separate instance and a thousand fresh ids still lead to the same object, so the blank
    // belongs neither to one instance nor to one id.
    LevelCommonTextures later;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(later.getLevelTextureById("level" + std::to_string(i)), blank);
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
