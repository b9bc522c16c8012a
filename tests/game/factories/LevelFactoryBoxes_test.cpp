// The level generator with the game's own boxes: what its spawn trials hand
// out, which boxes it traps, how each box's opening reaches it, and where it
// counts a box that falls off the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "game/factories/LevelFactory.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/game/boxes/Box.h"
#include "game/views/game/boxes/BoxWorld.h"
#include "game/views/game/boxes/EnergyBox.h"
#include "game/views/game/boxes/FadeBox.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/RedShieldBox.h"
#include "game/views/game/boxes/WoodBox.h"

namespace corvath::games::brambletap::factories {
namespace {

using platform::runtime::setRandomSequence;
using views::game::ItemClasses;
using views::game::boxes::Box;
using views::game::boxes::test::BoxWorld;
using views::game::boxes::test::Spawn;
using views::game::boxes::test::spawner;
namespace boxes = views::game::boxes;
using Chance = views::test::PlayWorld::Chance;
using Slot = LevelFactory::RandomizerSlot;

// The starting, minimum, maximum and repeat chances are all 0.5, so neither the path, a use nor an
// item already out can move it. A scripted 0.1 then passes a trial and 0.9 fails it.
constexpr Chance HALF{0.5, 0.5, 0.5, 0.5, views::test::PlayWorld::UNLIMITED, 1};
constexpr Chance ALWAYS{1, 1, 1, 1, views::test::PlayWorld::UNLIMITED, 1};
// 0.5, uncapped, and growing too slowly to matter.
constexpr Chance HALF_UNCAPPED{0.5, 0.5, 1, 0.5, views::test::PlayWorld::UNLIMITED, 1e9};

// Each slot has the same chance, so the scripted numbers alone decide which trial passes. The
// trials run wood, metal, TNT, energy, shield, paper, fading. For the metal box the script is 0.9,
// 0.1, 0.1, 0.9: wood fails, metal passes, and the next 0.1 passes the trap's trial.
TEST(LevelFactoryBoxes, EachSpawnTrialHandsOutItsBoxAndOnlyPaperWoodMetalAndFadingBoxesCarryTraps) {
    struct Case {
        std::string_view className;
        Slot slot;
        // How many trials draw and fail before this kind's own; it has to match the generator's
        // trial order, or another kind would get the passing number.
        int trialsBefore;
        bool colour;  // one number for the colour
        bool trap;
    };
    BoxWorld b(false, {{"paperBoxRandomizer", HALF},
                       {"woodBoxRandomizer", HALF},
                       {"metalBoxRandomizer", HALF},
                       {"tntBoxRandomizer", HALF},
                       {"energyBoxRandomizer", HALF},
                       {"shieldBoxRandomizer", HALF},
                       {"fadeBoxRandomizer", HALF},
                       {"snowBlastRandomizer", HALF}});
    auto& paper = b.randomizer(&LevelFactory::paperBoxRandomizer);
    auto& snow = b.randomizer(&LevelFactory::snowBlastRandomizer);
    for (const Case& c : {
             Case{ItemClasses::WOOD_BOX, &LevelFactory::woodBoxRandomizer, 0, false, true},
             Case{ItemClasses::METAL_BOX, &LevelFactory::metalBoxRandomizer, 1, false, true},
             Case{ItemClasses::TNT_BOX, &LevelFactory::tntBoxRandomizer, 2, false, false},
             Case{ItemClasses::ENERGY_BOX, &LevelFactory::energyBoxRandomizer, 3, false, false},
             Case{ItemClasses::GREEN_SHIELD_BOX, &LevelFactory::shieldBoxRandomizer, 4, true, false},
             Case{ItemClasses::GREEN_PAPER_BOX, &LevelFactory::paperBoxRandomizer, 5, true, true},
             Case{ItemClasses::FADE_BOX, &LevelFactory::fadeBoxRandomizer, 6, false, true},
         }) {
        SCOPED_TRACE(c.className);
        std::vector<double> draws(c.trialsBefore, 0.9);  // the earlier trials fail
        draws.push_back(0.1);                            // this one passes
        // The colour's number comes between the box's trial and the trap's. Leaving it out for a
        // shield or paper box would shift every later draw by one.
        if (c.colour) draws.push_back(0.5);              // green
        draws.push_back(0.1);                            // a trap, for the kinds that can carry one
        draws.push_back(0.9);
        setRandomSequence(draws);
        // The repeat chance equals the usual one here, so marking a paper box as out leaves the
        // paper trial at 0.5.
        paper.show();  // a paper box out, which no other kind's miss may count
        const auto traps = snow.currentCount;
        auto box = std::dynamic_pointer_cast<Box>(b.generator().getNextBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->classRef()->qualifiedName(), c.className);
        EXPECT_EQ(box->snowBlastActivated, c.trap);
        EXPECT_EQ(snow.currentCount, traps + (c.trap ? 1 : 0)) << "the trap's chance falls back when given";
        auto& kind = b.randomizer(c.slot);
        // Read after the spawn, so the count already includes this box and a miss has to lower it
        // by one. In the paper row that is 2 going to 1, since show() above had put one out first.
        const auto out = kind.showCount, papersOut = paper.showCount;
        box->start();
        b.generator().unuseItem(*box);
        EXPECT_EQ(kind.showCount, out - 1) << "missed as its own kind";
        if (c.slot != &LevelFactory::paperBoxRandomizer) {
            EXPECT_EQ(paper.showCount, papersOut) << "not as a paper box";
        }
        // Back to none out, so that show() gives the next row the same starting count.
        paper.showCount = 0;
        // Releasing a box has to clear its trap flag, or the flag would carry over to a later use
        // of the same object.
        box->release();
        EXPECT_FALSE(box->snowBlastActivated);
    }
}

TEST(LevelFactoryBoxes, AnOpenedPaperBoxMaySplitIntoThreeDroppedPaperBoxesWithoutTrapsOrHints) {
    BoxWorld b(false, {{"paper3BoxRandomizer", ALWAYS}});
    auto box = b.spawn<boxes::RedPaperBox>(384);
    box->snowBlastActivated = false;
    b.allHintsDue();
    b.tapOn(*box);
    auto items = b.items();
    // Exactly three, so the opened box is no longer among the items.
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        auto split = std::dynamic_pointer_cast<Box>(item);
        ASSERT_NE(split, nullptr);
        // A fading box is a box too, so the first check alone would let one through.
        EXPECT_TRUE(split->isKindOf(ItemClasses::BOX) && !split->isKindOf(ItemClasses::FADE_BOX));
        EXPECT_FALSE(split->snowBlastActivated);
    }
    EXPECT_TRUE(b.spotlit().empty());
    // The splits don't come from a paper spawn trial, yet each is counted as out, so that missing
    // one later has a count to lower.
    EXPECT_EQ(b.randomizer(&LevelFactory::paperBoxRandomizer).showCount, 3u);
}

TEST(LevelFactoryBoxes, EachBoxOpensWithItsOwnChanceOfAToyPart) {
    struct Case {
        const char* name;
        Spawn spawn;
        double overhead;
    };
    // The repeat chance is 0.5 as well, so a part still counted as out from an earlier round
    // doesn't change the next trial. The maximum of 1 leaves room for the largest product, 0.5 *
    // 1.4 = 0.7.
    BoxWorld b(false, {{"giftPartRandomizer", HALF_UNCAPPED}});
    for (const Case& c :
         {Case{"paper", spawner<boxes::RedPaperBox>(), 1}, Case{"wood", spawner<boxes::WoodBox>(), 1.1},
          Case{"metal", spawner<boxes::MetalBox>(), 1.2}, Case{"energy", spawner<boxes::EnergyBox>(), 1.2},
          Case{"shield", spawner<boxes::RedShieldBox>(), 1.3},
          Case{"fade", spawner<boxes::FadeBox>(), 1.4}}) {
        // Just under and just over the threshold: for the wooden box that is 0.55, so a draw of
        // 0.549 gives a part and 0.551 doesn't.
        for (double edge : {-0.001, 0.001}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << edge);
            auto box = c.spawn(b, 384);
            // Set after the spawn, so that the opening takes this as its first number.
            setRandomSequence({0.5 * c.overhead + edge});
            box->pick();
            bool part = false;
            for (const auto& item : b.items()) part = part || item->isKindOf(ItemClasses::GIFT_PART);
            EXPECT_EQ(part, edge < 0);
            // Takes the contents away, or a part from this round would be found again in the next.
            b.view().clear();
        }
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::factories
