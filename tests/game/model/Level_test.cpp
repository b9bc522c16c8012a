/*
 * Covers a level's play state and the generator it builds from its template. Opening parts
 * collects distinct ones until all are in, which marks the level completed; starting again clears
 * that but not the lasting record. createLevelFactory turns nested ClassFactory templates into a
 * new LevelFactory with its own randomizers and list of parts. Template errors come out as log
 * lines with a null generator or an empty slot, not as exceptions.
 */
#include "game/model/Level.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/core/utils/ClassInfo.h"
#include "game/factories/LevelFactory.h"
#include "game/model/Part.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap::model {
namespace {

using emberlith::core::utils::classOf;
using emberlith::core::utils::Values;
using factories::LevelFactory;
using factories::support::Randomizer;
using gaming::utils::ClassFactory;

// Parts sit at (0, 0), (10, 20), (20, 40) and so on, so no two share a position. Tests that need a
// generator set levelFactory themselves.
std::shared_ptr<Level> levelWithParts(int count) {
    auto level = std::make_shared<Level>("levelFish");
    std::vector<std::shared_ptr<Part>> parts;
    for (int i = 0; i < count; ++i) parts.push_back(std::make_shared<Part>(10.0 * i, 20.0 * i));
    level->setMarkupParts(parts);
    return level;
}

TEST(Level, CompletesOnlyWhenEveryDistinctPartIsCollected) {
    auto level = levelWithParts(3);
    level->start();
    level->openPart(level->parts[1]);
    level->openPart(level->parts[1]);  // two copies of one part fell
    EXPECT_EQ(level->openedParts.size(), 1u);
    level->openPart(level->parts[0]);
    EXPECT_FALSE(level->completed->value());
    EXPECT_FALSE(level->everCompleted->value());

    level->openPart(level->parts[2]);
    EXPECT_TRUE(level->completed->value());
    EXPECT_TRUE(level->everCompleted->value());
    // Parts are kept in the order they were first opened, not in the level's order, and the repeat
    // of parts[1] leaves no trace.
    EXPECT_EQ(level->openedParts, (std::vector{level->parts[1], level->parts[0], level->parts[2]}));
}

TEST(Level, StartClearsThePlayButKeepsTheLastCompletionsResult) {
    auto level = levelWithParts(1);
    // One part is the whole level, so this call completes it and sets everCompleted, which start()
    // must then leave alone.
    level->openPart(level->parts[0]);
    level->score = 12;
    level->remainingTime = 4500;

    level->start();
    EXPECT_FALSE(level->completed->value());
    EXPECT_TRUE(level->openedParts.empty());
    EXPECT_TRUE(level->everCompleted->value());
    EXPECT_EQ(level->score, 12u);
    EXPECT_EQ(level->remainingTime, 4500u);
}

TEST(Level, EveryGeneratorGetsFreshRandomizersAndItsOwnListOfParts) {
    auto level = levelWithParts(2);
    level->levelFactory = std::make_shared<ClassFactory>(classOf<LevelFactory>());
    level->levelFactory->set(
        "giftPartRandomizer",
        std::make_shared<ClassFactory>(classOf<Randomizer>(), Values{0.6, 0.3, 1.0, 0.1, 7u, 4.0}));
    auto first = level->createLevelFactory();
    auto second = level->createLevelFactory();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->giftPartRandomizer && second->giftPartRandomizer);
    // A randomizer holds running state such as currentValue, so a shared one would carry one play
    // over into the next.
    EXPECT_NE(first->giftPartRandomizer, second->giftPartRandomizer);
    EXPECT_EQ(first->woodBoxRandomizer, nullptr);  // a slot the template leaves empty

    const Randomizer& r = *first->giftPartRandomizer;
    // The template's values reach the constructor by position: initial, min, max, repeat, count,
    // speed. All six differ, so a swapped pair would show here.
    EXPECT_EQ(r.initialValue, 0.6);
    EXPECT_EQ(r.minValue, 0.3);
    EXPECT_EQ(r.maxValue, 1.0);
    EXPECT_EQ(r.repeatValue, 0.1);
    EXPECT_EQ(r.totalCount, 7u);
    EXPECT_EQ(r.speed, 4.0);
    // Running state set up at construction: the chance starts at initialValue, and lastResetPath
    // at its negative, here -0.6.
    EXPECT_EQ(r.currentValue, 0.6);
    EXPECT_EQ(r.lastResetPath, -0.6);

    EXPECT_EQ(first->availableGiftParts, level->parts);
    first->availableGiftParts.pop_back();  // a collected part leaves the generator's list only
    EXPECT_EQ(level->parts.size(), 2u);
    EXPECT_EQ(second->availableGiftParts.size(), 2u);
}

TEST(Level, WithoutATemplateThereIsNoGeneratorAndItSaysSo) {
    support::LogCapture log;
    Level advert("levelAd");
    EXPECT_EQ(advert.createLevelFactory(), nullptr);
    EXPECT_TRUE(log.contains("Level levelAd has no generator template"));
}

TEST(Level, AMalformedTemplateIsLoggedAndGivesNoGenerator) {
    const auto randomizer = [](Values args) {
        return std::make_shared<ClassFactory>(classOf<Randomizer>(), args);
    };
    struct Case {
        const char* slot;
        std::shared_ptr<ClassFactory> value;
        const char* logged;
    };
    // Two arguments match no Randomizer constructor; the second case is a well-formed randomizer
    // under a slot name LevelFactory lacks. Either way the whole generator is refused, not just
    // the slot.
    const Case cases[] = {
        {"giftPartRandomizer", randomizer({0.6, 0.3}), "No constructor of"},
        {"noSuchRandomizer", randomizer({0.6, 0.3, 1.0, 0.1, 7u, 4.0}), "Unknown property noSuchRandomizer"},
    };
    for (const Case& c : cases) {
        support::LogCapture log;
        auto level = levelWithParts(2);
        level->levelFactory = std::make_shared<ClassFactory>(classOf<LevelFactory>());
        level->levelFactory->set(c.slot, c.value);
        std::shared_ptr<LevelFactory> generator;
        EXPECT_NO_THROW(generator = level->createLevelFactory()) << c.slot;
        EXPECT_EQ(generator, nullptr) << c.slot;
        EXPECT_TRUE(log.contains("Level levelFish has a malformed generator template")) << log.text();
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

TEST(Level, ARandomizerWhoseChanceCannotGrowIsLoggedAndItsKindDoesNotCome) {
    // NaN needs its own case because it is neither above nor below zero: a test for speed <= 0
    // would let it through.
    for (double speed : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        support::LogCapture log;
        auto level = levelWithParts(2);
        level->levelFactory = std::make_shared<ClassFactory>(classOf<LevelFactory>());
        level->levelFactory->set(
            "woodBoxRandomizer",
            std::make_shared<ClassFactory>(classOf<Randomizer>(), Values{0.0, 0.1, 0.5, 0.0, 3u, speed}));
        level->levelFactory->set(
            "giftPartRandomizer",
            std::make_shared<ClassFactory>(classOf<Randomizer>(), Values{0.6, 0.3, 1.0, 0.1, 7u, 4.0}));
        auto generator = level->createLevelFactory();
        ASSERT_TRUE(generator);
        // Unlike a malformed template, a bad speed costs just its own slot: the generator still
        // comes, with its gift parts and list intact.
        EXPECT_EQ(generator->woodBoxRandomizer, nullptr) << speed;
        EXPECT_TRUE(generator->giftPartRandomizer);
        EXPECT_EQ(generator->availableGiftParts, level->parts);
        EXPECT_TRUE(log.contains("Level levelFish: woodBoxRandomizer has the speed")) << log.text();
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::model
