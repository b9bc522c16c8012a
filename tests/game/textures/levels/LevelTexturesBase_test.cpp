/*
 * Checks how a toy's part list is numbered and guarded, using a small test catalogue and the fish
 * catalogue. A part's index is its place in the order of registration, its texture is null until
 * the catalogue is loaded, and an index outside the list throws instead of giving null. The part
 * order belongs to the instance that registered, so a second instance of the same class has none.
 */
#include "game/textures/levels/LevelTexturesBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "artwork/textures/Symbols.h"
#include "game/textures/CatalogueWorld.h"
#include "game/textures/levels/ToyTextures.h"

namespace corvath::games::brambletap::textures::levels {
namespace {

namespace tank = ::textures::toys::tank;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;

// Registers out of number order: parts go by the order of the calls.
struct Reversed : LevelTexturesBase {
    static constexpr std::string_view QUALIFIED_NAME = "test.levels::Reversed";

protected:
    void regTextures() override {
        LevelTexturesBase::regTextures();
        regVectartTexture(&tank::TankPart3);
        regVectartTexture(&tank::TankPart1);
    }
};

TEST(LevelTexturesBase, PartsFollowTheOrderOfRegistration) {
    CatalogueWorld world;
    auto reversed = TextureBundle::get<Reversed>();
    EXPECT_EQ(reversed->getPart(0), nullptr);  // registered, not loaded
    ASSERT_TRUE(world.load({reversed}));
    EXPECT_EQ(reversed->getPart(0), reversed->getTexture(&tank::TankPart3));
    EXPECT_EQ(reversed->getPart(1), reversed->getTexture(&tank::TankPart1));
    EXPECT_NE(reversed->getPart(1), nullptr);
}

TEST(LevelTexturesBase, AnIndexOutsideTheListOrAnInstanceThatDidNotRegisterThrowsARangeError) {
    CatalogueWorld world;
    auto first = std::make_shared<FishTextures>();  // becomes the shared one when first asked
    EXPECT_NO_THROW(first->getPart(1));
    // With two parts, 2 is the first index too high; the extreme values show that a huge index
    // does not wrap round into the list.
    for (int32_t index : {-1, 2, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(first->getPart(index), std::out_of_range);
    }
    try {
        // FAIL() is reached only when nothing is thrown; it records the failure and returns, so
        // the catch below cannot hide it.
        first->getPart(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()),
                  "com.corvath.games.brambletap.textures.levels::FishTextures: no part 2 of 2");
    }

    FishTextures later;  // forwards, but holds no part order of its own
    EXPECT_EQ(later.name(), first->name());
    EXPECT_THROW(later.getPart(0), std::out_of_range);
}

}  // namespace
}  // namespace corvath::games::brambletap::textures::levels
