#include "game/factories/LevelFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "game/factories/GameFactory.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemFixtures.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::factories {
namespace {

using emberlith::core::utils::classOf;
using platform::runtime::setRandomSequence;
using support::Randomizer;
using views::game::GameItem;
using views::game::test::BoxStandIn;
using views::game::test::FixtureBox;
using views::game::test::FixtureCandy;
using views::game::test::FixtureGift;
using views::game::test::GiftPartStandIn;
using views::game::test::Named;
using views::test::PlayWorld;
using Chance = PlayWorld::Chance;
using Getter = GameFactory::Getter;

constexpr std::uint32_t UNLIMITED = PlayWorld::UNLIMITED;
constexpr Chance ALWAYS{1, 1, 1, 1, UNLIMITED, 1};
// With a maximum of 0 the trial refuses before it draws, so a slot set to this takes no number
// from a scripted sequence.
constexpr Chance NEVER{0, 0, 0, 0, UNLIMITED, 1};

// Boxes with the trap flag, under the names of the game's classes.
using Wood = Named<"com.corvath.games.brambletap.views.game.boxes::WoodBox", FixtureBox>;
using Metal = Named<"com.corvath.games.brambletap.views.game.boxes::MetalBox", FixtureBox>;
using Tnt = Named<"com.corvath.games.brambletap.views.game.boxes::TNTBox", FixtureBox>;
using Energy = Named<"com.corvath.games.brambletap.views.game.boxes::EnergyBox", FixtureBox>;
using Shield = Named<"com.corvath.games.brambletap.views.game.boxes::ShieldBox", FixtureBox>;
using RedShield = Named<"com.corvath.games.brambletap.views.game.boxes::RedShieldBox", Shield>;
using Green = Named<"com.corvath.games.brambletap.views.game.boxes::GreenPaperBox", FixtureBox>;
using Fade = Named<"com.corvath.games.brambletap.views.game.boxes::FadeBox", Green>;
// The other items.
using TimePlus = Named<"com.corvath.games.brambletap.views.game::TimePlus">;
using TimeMinus = Named<"com.corvath.games.brambletap.views.game::TimeMinus">;
using SlowTime = Named<"com.corvath.games.brambletap.views.game::SlowTime">;
using Laser = Named<"com.corvath.games.brambletap.views.game::Laser">;
using RedLaser = Named<"com.corvath.games.brambletap.views.game::RedLaser", Laser>;
using BlueLaser = Named<"com.corvath.games.brambletap.views.game::BlueLaser", Laser>;

// A play of a level whose generator has the slots given; the pool hands out
// the fixtures (paper boxes, parts, candies) and the stand-ins above. Nothing
// ticks until the test advances the clock.
class LevelFactoryTest : public ::testing::Test {
protected:
    LevelFactoryTest() {
        auto& pool = *w.view().factory;
        pool.regGameItem<Wood>(Getter::WoodBox);
        pool.regGameItem<Metal>(Getter::MetalBox);
        pool.regGameItem<Tnt>(Getter::TNTBox);
        pool.regGameItem<Energy>(Getter::EnergyBox);
        pool.regGameItem<RedShield>(Getter::ShieldBox);
        pool.regGameItem<Fade>(Getter::FadeBox);
        pool.regGameItem<TimePlus>(Getter::TimePlus);
        pool.regGameItem<TimeMinus>(Getter::TimeMinus);
        pool.regGameItem<SlowTime>(Getter::SlowTime);
        pool.regGameItem<RedLaser>(Getter::RedLaser);
        pool.regGameItem<BlueLaser>(Getter::BlueLaser);
    }
    // Starts a new play and keeps its level in `level`, so that tests can compare gift parts with
    // the level's own. The returned generator is that of the play just started, so take it anew
    // after each call.
    LevelFactory& play(const std::vector<std::pair<std::string, Chance>>& slots, int parts = 3) {
        level = w.addLevel(600000, parts, PlayWorld::generator(slots));
        w.startPlay(level);
        return generator();
    }
    LevelFactory& generator() { return *w.view().levelFactory; }
    // What the item layer holds, by class name.
    std::vector<std::string> layer() {
        std::vector<std::string> names;
        auto& items = *w.view().gameContainer;
        // Children that aren't game items are passed over; the names come in child order, bottom
        // first.
        for (int i = 0; i < items.numChildren(); ++i)
            if (auto item = std::dynamic_pointer_cast<GameItem>(items.getChildAt(i)))
                names.push_back(item->classRef()->qualifiedName());
        return names;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> layerItems() {
        std::vector<std::shared_ptr<T>> found;
        auto& items = *w.view().gameContainer;
        for (int i = 0; i < items.numChildren(); ++i)
            if (auto item = std::dynamic_pointer_cast<T>(items.getChildAt(i))) found.push_back(item);
        return found;
    }
    // A box at the middle of the band to open.
    std::shared_ptr<FixtureBox> box() {
        // The drop gives the box its position, which its contents take over. It is released again
        // so that the layer then holds only what the opening adds.
        auto item = std::make_shared<FixtureBox>(&w.view());
        item->drop(384, 500, 0);
        item->release();
        return item;
    }

    PlayWorld w;
    std::shared_ptr<model::Level> level;
};

TEST_F(LevelFactoryTest, TicksComeEveryHalfSecondOfGameTimeAndStandWithTheClock) {
    // No paper box can appear, so only the path moves. Each tick adds 0.5 to it, which makes it a
    // counter of ticks.
    auto& g = play({{"paperBoxRandomizer", NEVER}});
    auto& path = g.paperBoxRandomizer->currentPath;
    // One frame short of the first half second; the single frame after it completes the interval.
    w.advance(31 * PlayWorld::FRAME_MS);
    EXPECT_EQ(path, 0) << "not at the start";
    w.advance(PlayWorld::FRAME_MS);
    EXPECT_EQ(path, 0.5) << "the first tick after 0.5 s";
    w.advance(10000);
    EXPECT_EQ(path, 10.5) << "then 20 in 10 s";

    w.view().stopClock();
    w.advance(3000);
    EXPECT_EQ(path, 10.5);
    w.view().resumeClock();  // right after a tick
    // The interval is measured in game time, so at 0.4 it takes 0.5 / 0.4 = 1.25 s of the clock.
    // After 1.2 s nothing has happened, after 1.3 s there is one tick, and 10.6 / 1.25 = 8.48
    // gives eight, each still adding 0.5 to the path.
    w.view().juggler->speedFactor = 0.4;
    const double from = path;
    w.advance(1200);
    EXPECT_EQ(path, from);
    w.advance(100);
    EXPECT_EQ(path, from + 0.5) << "1.25 s apart at 0.4";
    w.advance(9300);
    EXPECT_EQ(path, from + 4) << "eight ticks in 10.6 s";
}

TEST_F(LevelFactoryTest, AtMostOneBoxSpawnsPerTickAndTheFirstPassingTrialWins) {
    struct Case {
        const char* slot;
        std::string_view className;
        bool trap;
    };
    for (const Case& c : {Case{"woodBoxRandomizer", Wood::QUALIFIED_NAME, true},
                          Case{"metalBoxRandomizer", Metal::QUALIFIED_NAME, true},
                          Case{"tntBoxRandomizer", Tnt::QUALIFIED_NAME, false},
                          Case{"energyBoxRandomizer", Energy::QUALIFIED_NAME, false},
                          Case{"shieldBoxRandomizer", RedShield::QUALIFIED_NAME, false},
                          Case{"paperBoxRandomizer", FixtureBox::QUALIFIED_NAME, true},
                          Case{"fadeBoxRandomizer", Fade::QUALIFIED_NAME, true}}) {
        SCOPED_TRACE(c.slot);
        // The trap's trial would pass for any kind, so a box without one shows that its kind isn't
        // offered a trap at all, not that the draw failed.
        auto& g = play({{c.slot, ALWAYS}, {"snowBlastRandomizer", ALWAYS}});
        auto spawned = g.getNextBox();
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->classRef()->qualifiedName(), c.className);
        // The cast holds because each box the pool gives out here is a FixtureBox or is built on
        // it.
        EXPECT_EQ(std::static_pointer_cast<FixtureBox>(spawned)->snowBlastActivated, c.trap);
        EXPECT_EQ(g.snowBlastRandomizer->currentCount, c.trap ? 1u : 0u)
            << "a trap given out is used at once";
        // SLOTS pairs a slot's name with its member pointer, which is how the row's text leads to
        // the randomizer to check.
        for (const auto& slot : LevelFactory::SLOTS)
            if (slot.name == c.slot) {
                EXPECT_EQ((g.*slot.member)->showCount, 1u);
            }
        w.endPlay();
    }

    // Both slots would pass, so the trial order decides. Two seconds hold four ticks; each gives
    // one wooden box and ends there. The repeat chance is 1 as well, so the boxes already out
    // don't hold back the next one.
    auto& g = play({{"woodBoxRandomizer", ALWAYS}, {"metalBoxRandomizer", ALWAYS}});
    w.advance(2000);
    EXPECT_EQ(layer(), std::vector<std::string>(4, std::string(Wood::QUALIFIED_NAME)))
        << "the wooden box hides the metal one at every tick";
    EXPECT_EQ(g.metalBoxRandomizer->showCount, 0u);
}

TEST_F(LevelFactoryTest, TheBoxOverheadRaisesOnlyTheToyPartsChanceAndAnEnergyBoxHoldsUpToFiveCandies) {
    using Open = void (LevelFactory::*)(const GameItem&);
    // A draw passes when it isn't above 0.5 times the overhead. For the wooden box that is 0.5 *
    // 1.1 = 0.55, so 0.55 gives the part while 0.56 falls through to candies.
    struct Case {
        const char* name;
        Open open;
        double draw;  // against the toy part's chance of 0.5 times the box's overhead
        bool part;
        size_t candies;
    };
    // Without a part the fallback is candies, as many as the count allows with
    // a count draw of 0.999.
    for (const Case& c : {Case{"paper, 1", &LevelFactory::pickPaperBox, 0.52, false, 3},
                          Case{"wood, 1.1", &LevelFactory::pickWoodBox, 0.55, true, 0},
                          Case{"wood above", &LevelFactory::pickWoodBox, 0.56, false, 3},
                          Case{"metal, 1.2", &LevelFactory::pickMetalBox, 0.6, true, 0},
                          Case{"shield, 1.3", &LevelFactory::pickShieldBox, 0.65, true, 0},
                          Case{"fade, 1.4", &LevelFactory::pickFadeBox, 0.7, true, 0},
                          Case{"energy, 1.2", &LevelFactory::pickEnergyBox, 0.6, true, 0},
                          Case{"energy above", &LevelFactory::pickEnergyBox, 0.61, false, 5}}) {
        SCOPED_TRACE(c.name);
        // The maximum of 1 matters: with 0.5 there, the overhead would be cut back and every kind
        // would have the same chance. A new play for each row starts the counts from 0.
        auto& g = play({{"giftPartRandomizer", {0.5, 0.5, 1, 0.5, UNLIMITED, 100}}});
        auto opened = box();
        // The part's trial takes the first number. Only when it fails is 0.999 read as the candy
        // count, which gives 3, or 5 from an energy box.
        setRandomSequence({c.draw, 0.999});
        (g.*c.open)(*opened);
        EXPECT_EQ(layerItems<FixtureGift>().size(), c.part ? 1u : 0u);
        EXPECT_EQ(layerItems<FixtureCandy>().size(), c.candies);
        EXPECT_EQ(g.giftPartRandomizer->showCount, c.part ? 1u : 0u);
        w.endPlay();
    }
}

TEST_F(LevelFactoryTest, AnOpenedBoxHoldsTheFirstItemWhoseTrialPassesInTheGameOrder) {
    const std::vector<std::pair<std::string, std::string_view>> order = {
        {"redLaserRandomizer", RedLaser::QUALIFIED_NAME},
        {"blueLaserRandomizer", BlueLaser::QUALIFIED_NAME},
        {"timerMinusRandomizer", TimeMinus::QUALIFIED_NAME},
        {"timerPlusRandomizer", TimePlus::QUALIFIED_NAME},
        {"slowTimeRandomizer", SlowTime::QUALIFIED_NAME},
    };
    for (size_t first = 0; first < order.size(); ++first) {
        SCOPED_TRACE(order[first].first);
        std::vector<std::pair<std::string, Chance>> slots;
        // Slots before `first` are left out and the rest have chance 1, so the earliest one
        // present has to win. With first = 2 the minus, plus and slow time slots would all pass,
        // and only a TimeMinus may fall.
        for (size_t k = first; k < order.size(); ++k) slots.emplace_back(order[k].first, ALWAYS);
        play(slots).pickWoodBox(*box());
        EXPECT_EQ(layer(), std::vector<std::string>{std::string(order[first].second)});
        w.endPlay();
    }

    // With every part collected the toy part's trial fails before its draw.
    auto& g = play({{"giftPartRandomizer", ALWAYS}, {"slowTimeRandomizer", ALWAYS}});
    // An empty list has to rule the toy part out even at chance 1, as there would be no part to
    // choose.
    g.availableGiftParts.clear();
    setRandomSequence({0.0});
    g.pickMetalBox(*box());
    EXPECT_EQ(layer(), std::vector<std::string>{std::string(SlowTime::QUALIFIED_NAME)});
    EXPECT_EQ(g.giftPartRandomizer->showCount, 0u);
}

TEST_F(LevelFactoryTest, TheContentsFanOutOverTheirSlicesAndTheCountAndPartIndexStayInRange) {
    // A chance of 0 takes no number, so the scripts below start with the candy count. The level
    // has four parts instead of three, which puts the part index steps at quarters.
    auto& g = play({{"giftPartRandomizer", NEVER}}, 4);
    // The count draw 0 still gives one candy, and its ratio lies in [-1, 1).
    setRandomSequence({0.0, 0.5, 0.0});
    g.pickPaperBox(*box());
    auto candies = layerItems<FixtureCandy>();
    ASSERT_EQ(candies.size(), 1u);
    EXPECT_EQ(candies[0]->dropped->ratio, -1);
    // The position is the opened box's own; the fan-out lies in the ratio alone.
    EXPECT_EQ(candies[0]->dropped->x, 384);
    EXPECT_EQ(candies[0]->dropped->y, 500);
    w.view().clear();

    // Three candies with ratio draws of 0: -1, -1/3, 1/3.
    setRandomSequence({0.999, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
    // Seven numbers are taken: the count, one for each candy, then the three ratio draws. The
    // range from -1 to 1 is cut into three slices 2/3 wide, and a draw of 0 lands on each slice's
    // lower edge: -1, then -1 + 2/3 = -1/3, then -1 + 4/3 = 1/3.
    g.pickPaperBox(*box());
    candies = layerItems<FixtureCandy>();
    ASSERT_EQ(candies.size(), 3u);
    EXPECT_DOUBLE_EQ(candies[0]->dropped->ratio, -1);
    EXPECT_DOUBLE_EQ(candies[1]->dropped->ratio, -1.0 / 3);
    EXPECT_DOUBLE_EQ(candies[2]->dropped->ratio, 1.0 / 3);
    w.view().clear();

    // Swapped in during the play, so from here the part's trial passes. Its repeat chance is 1
    // too, so a part still counted as out from one row doesn't block the next.
    g.giftPartRandomizer = std::make_shared<Randomizer>(1, 1, 1, 1, UNLIMITED, 1);
    struct Case {
        double draw;
        int index;
    };
    // A draw on an edge stays with the lower part: 0.25 * 4 = 1 still gives index 0, while 0.26 *
    // 4 = 1.04 gives index 1. The ends are held as well: 0 doesn't fall below the first part, and
    // 0.999 stays on the last, index 3.
    for (const Case& c : {Case{0.0, 0}, Case{0.25, 0}, Case{0.26, 1}, Case{0.999, 3}}) {
        SCOPED_TRACE(c.draw);
        // The first number is for the part's trial and the second picks the part.
        setRandomSequence({0.0, c.draw, 0.5});
        g.pickPaperBox(*box());
        auto gifts = layerItems<FixtureGift>();
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0]->part, level->parts[c.index]);
        // Without this the next row would find two gifts in the layer.
        w.view().clear();
    }
}

TEST_F(LevelFactoryTest, APaperSplitDropsThreePaperBoxesEachCountedAsOut) {
    // The paper spawn trial can't pass here, so any paper box counted as out comes from the split.
    auto& g = play({{"paperBoxRandomizer", NEVER}, {"paper3BoxRandomizer", ALWAYS}});
    g.pickPaperBox(*box());
    EXPECT_EQ(layerItems<FixtureBox>().size(), 3u);
    EXPECT_EQ(g.paperBoxRandomizer->showCount, 3u);
    // The single use is the opened box itself; the three splits are out but not yet used. The
    // split's own slot is used at once, when it happens.
    EXPECT_EQ(g.paperBoxRandomizer->currentCount, 1u);
    EXPECT_EQ(g.paper3BoxRandomizer->currentCount, 1u);
    for (const auto& split : layerItems<FixtureBox>())
        EXPECT_FALSE(split->snowBlastActivated) << "never a trap";
}

TEST_F(LevelFactoryTest, AMissedItemIsCountedForTheFirstKindItsClassBelongsTo) {
    auto& g = play({});
    for (const auto& slot : LevelFactory::SLOTS) {
        // Each slot gets a fresh randomizer with one item out and no uses, whatever the level had
        // set, so a change to one count stands out against all the others.
        g.*slot.member = std::make_shared<Randomizer>(0, 0, 0, 0, UNLIMITED, 1);
        (g.*slot.member)->show();
    }
    auto& game = w.view();
    struct Case {
        std::shared_ptr<GameItem> item;
        const char* slot;  // none for a candy
    };
    // The order in which classes are asked matters for Fade: it is built on Green, whose misses go
    // to the paper slot. If the paper kind were asked first, a missed fading box would lower the
    // wrong count.
    const Case cases[] = {
        {std::make_shared<Metal>(&game), "metalBoxRandomizer"},
        {std::make_shared<Wood>(&game), "woodBoxRandomizer"},
        {std::make_shared<Tnt>(&game), "tntBoxRandomizer"},
        {std::make_shared<Energy>(&game), "energyBoxRandomizer"},
        {std::make_shared<RedShield>(&game), "shieldBoxRandomizer"},
        {std::make_shared<Fade>(&game), "fadeBoxRandomizer"},
        {std::make_shared<Green>(&game), "paperBoxRandomizer"},
        {std::make_shared<FixtureGift>(&game), "giftPartRandomizer"},
        {std::make_shared<TimePlus>(&game), "timerPlusRandomizer"},
        {std::make_shared<TimeMinus>(&game), "timerMinusRandomizer"},
        {std::make_shared<RedLaser>(&game), "redLaserRandomizer"},
        {std::make_shared<BlueLaser>(&game), "blueLaserRandomizer"},
        {std::make_shared<SlowTime>(&game), "slowTimeRandomizer"},
        {std::make_shared<FixtureCandy>(&game), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->classRef()->qualifiedName());
        g.unuseItem(*c.item);
        for (const auto& slot : LevelFactory::SLOTS) {
            auto& r = *(g.*slot.member);
            // The slot is null for the candy, which keeps it out of the name comparison: nothing
            // matches, and every count has to stay at 1.
            const bool missed = c.slot && slot.name == c.slot;
            EXPECT_EQ(r.showCount, missed ? 0u : 1u) << slot.name;
            // A miss isn't a use, so it doesn't spend any of the slot's total.
            EXPECT_EQ(r.currentCount, 0u);
            // Puts one item out again, so that the next case starts from the same counts.
            r.showCount = 1;
        }
    }
}

TEST_F(LevelFactoryTest, ACollectedPartLeavesTheAvailablePartsOnceAndEveryCollectionIsAUse) {
    auto& g = play({{"giftPartRandomizer", ALWAYS}, {"timerPlusRandomizer", ALWAYS}});
    auto part = level->parts[1];
    g.pickGiftPart(part);
    // The part has already left the list by now, so this call has to leave the other parts alone
    // and still add a use.
    g.pickGiftPart(part);  // a second copy of the same part
    EXPECT_EQ(g.availableGiftParts, (std::vector{level->parts[0], level->parts[2]}));
    EXPECT_EQ(g.giftPartRandomizer->currentCount, 2u);
    g.pickTimePlus();
    EXPECT_EQ(g.timerPlusRandomizer->currentCount, 1u);
    g.pickSlowTime();  // an absent kind is skipped
    g.pickTNT();
}

}  // namespace
}  // namespace corvath::games::brambletap::factories
