/*
 * Checks the toy catalogues against a table of 30 rows, one for each toy, giving the toy's name
 * and number of parts. The test makes one instance per row, loads them together at scale 1,
 * compares the parts with the drawings found by name, then unloads and repeats at 0.78125.
 * Instances and rows are matched by position, so they must stay in the same order.
 */
#include "game/textures/levels/ToyTextures.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "game/textures/CatalogueWorld.h"

namespace corvath::games::brambletap::textures::levels {
namespace {

using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

// What is expected of one catalogue. The name is kept twice, as the class gives it and as written
// in the table, so that a class with a wrong toy name fails instead of agreeing with itself.
struct Catalogue {
    std::string_view toy;  // the class's own idea of its toy
    std::string_view expectedToy;
    int32_t parts;
    std::function<std::shared_ptr<LevelTexturesBase>()> make;
};

template <class C>
Catalogue row(std::string_view toy, int32_t parts) {
    // The lambda is just stored here; no catalogue exists until the test calls it, after its
    // CatalogueWorld is made.
    return {C::toyName(), toy, parts, [] { return std::make_shared<C>(); }};
}

const std::vector<Catalogue>& catalogues() {
    static const std::vector<Catalogue> all = {
        row<BallTextures>("Ball", 7),
        row<BearTextures>("Bear", 9),
        row<BusTextures>("Bus", 8),
        row<CannonTextures>("Cannon", 12),
        row<ClownTextures>("Clown", 13),
        row<CubesTextures>("Cubes", 4),
        row<DuckTextures>("Duck", 3),
        row<EkskavatorTextures>("Ekskavator", 10),
        row<FishTextures>("Fish", 2),
        row<HelicopterTextures>("Helicopter", 7),
        row<HorseTextures>("Horse", 10),
        row<KosmonavtTextures>("Kosmonavt", 7),
        row<LocomotiveTextures>("Locomotive", 5),
        row<LondonBusTextures>("LondonBus", 15),
        row<MatreshkaTextures>("Matreshka", 4),
        row<NevalashkaTextures>("Nevalashka", 5),
        row<PhoneTextures>("Phone", 15),
        row<PianinoTextures>("Pianino", 17),
        row<PiramidkaTextures>("Piramidka", 6),
        row<PlaneTextures>("Plane", 7),
        row<PoliceCarTextures>("PoliceCar", 9),
        row<PozhezhnaTextures>("Pozhezhna", 10),
        row<RocketTextures>("Rocket", 6),
        row<RockingHorseTextures>("RockingHorse", 4),
        row<ShipTextures>("Ship", 9),
        row<SnakeTextures>("Snake", 7),
        row<TankTextures>("Tank", 13),
        row<TraktorTextures>("Traktor", 8),
        row<TruckTextures>("Truck", 6),
        row<UfoTextures>("Ufo", 11),
    };
    return all;
}

// Part i of every catalogue is its toy's drawing numbered i + 1, drawn at the
// scale; there is no part beyond the last.
void expectEveryPartAt(const std::vector<std::shared_ptr<LevelTexturesBase>>& made, double scale) {
    for (size_t c = 0; c < made.size(); ++c) {
        const Catalogue& catalogue = catalogues()[c];
        SCOPED_TRACE(std::string(catalogue.expectedToy));
        for (int32_t i = 0; i < catalogue.parts; ++i) {
            // Parts count from 0 and drawings from 1: for Ball, i = 0 asks for BallPart1 and i = 6
            // for BallPart7.
            const std::string name = std::string(catalogue.toy) + "Part" + std::to_string(i + 1);
            const platform::vector::SymbolInfo* symbol = ::textures::symbols().byShortName(name);
            // A failed assertion leaves this helper, not the test that called it, so the remaining
            // catalogues go unchecked at this scale.
            ASSERT_NE(symbol, nullptr) << name;
            auto part = made[c]->getPart(i);
            EXPECT_EQ(part, made[c]->getTexture(symbol)) << name;
            catalogue_test::expectOwnTexture(part, *symbol, scale);
        }
        EXPECT_THROW(made[c]->getPart(catalogue.parts), std::out_of_range);
    }
}

TEST(ToyTextures, EachCatalogueHoldsItsToysPartsInNumberOrderAtEitherTextureScale) {
    CatalogueWorld world;
    std::vector<std::shared_ptr<LevelTexturesBase>> made;
    std::vector<std::shared_ptr<TextureBundle>> bundles;
    int32_t total = 0;
    for (const Catalogue& catalogue : catalogues()) {
        EXPECT_EQ(catalogue.toy, catalogue.expectedToy);
        made.push_back(catalogue.make());
        bundles.push_back(made.back());
        total += catalogue.parts;
    }
    // The sum of the part counts guards the table itself against a mistyped or missing row.
    EXPECT_EQ(total, 249);
    ASSERT_TRUE(world.load(bundles));
    expectEveryPartAt(made, 1);
    // The tenth part tells number order from name order: sorted as text, LondonBusPart10 would
    // come straight after LondonBusPart1, at index 1 instead of 9.
    auto tenth = LondonBusTextures().getTexture(&::textures::toys::londonBus::LondonBusPart10);
    EXPECT_EQ(TextureBundle::get<LondonBusTextures>()->getPart(9), tenth);  // by number, not by name

    for (const auto& bundle : bundles) bundle->unload();
    world.rescale(0.78125);
    ASSERT_TRUE(world.load(bundles));
    expectEveryPartAt(made, 0.78125);
    // Still the object taken before the unload, now refilled at the new scale.
    EXPECT_EQ(TextureBundle::get<LondonBusTextures>()->getPart(9), tenth);
}

}  // namespace
}  // namespace corvath::games::brambletap::textures::levels
