/*
 * Tests how a level card mirrors its level and what a tap on it does. The card reads lock, scores
 * and completion when prepared and goes on following them, on the screen or off it. A tap on an
 * open, enabled card with a toy and a selected room selects the level, starts it, clicks and asks
 * for the game state, in that order; if one of these conditions fails, nothing of this happens.
 * The tests read the card into a comparable snapshot and drive it through the picker world.
 */
#include "game/views/components/itemrenderers/LevelItemRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/PickerWorld.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
namespace {

using emberlith::core::textures::TextureBundle;
using views::test::PickerWorld;
using Lines = std::vector<std::string>;

// What a level card shows.
struct Shown {
    bool lock;  // with the shade
    bool band;
    bool figures;  // candy icon and score text
    std::string score;
    std::string description;
    bool stamp;

    friend bool operator==(const Shown&, const Shown&) = default;
    // Lets a failed comparison print the snapshot in words rather than as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << "lock " << s.lock << " band " << s.band << " figures " << s.figures << " score '"
                   << s.score << "' description '" << s.description << "' stamp " << s.stamp;
    }
};

// Takes the snapshot that tests compare as a whole. The two checks at the top let one flag stand
// for shade and lock, and one for candy icon and score. Hidden texts come back as empty strings,
// so whatever text is left in them does not count.
Shown shown(const LevelItemRenderer& card) {
    EXPECT_EQ(card.shade->visible(), card.lock->visible());
    EXPECT_EQ(card.candyIcon->visible(), card.scoreText->visible());
    return {card.lock->visible(),
            card.scoreBand->visible(),
            card.scoreText->visible(),
            card.scoreText->visible() ? card.scoreText->text() : "",
            card.description->visible() ? card.description->text() : "",
            card.bonusStamp->visible()};
}

class LevelItemRendererTest : public ::testing::Test {
protected:
    // The list begins with the advert room, so the first playable room is at index 1.
    std::shared_ptr<model::Room> roomOne() { return world.model()->roomList().at(1); }
    std::shared_ptr<LevelItemRenderer> cardOf(const std::shared_ptr<model::Level>& level) {
        auto card = std::make_shared<LevelItemRenderer>();
        card->prepare(level);
        return card;
    }
    std::shared_ptr<platform::display::Texture> picture(const char* id, bool completed) {
        return TextureBundle::get<textures::LevelCommonTextures>()->getLevelTextureById(id, completed);
    }

    PickerWorld world;
};

TEST_F(LevelItemRendererTest, ShowsScoreThresholdLockAndStampByLockAndBonus) {
    struct Case {
        const char* name;
        bool locked;
        std::uint32_t scoreToUnlock, bestScore;
        Shown expected;
    };
    // A level with a nonzero scoreToUnlock is a bonus level: locked it shows that threshold, open
    // it shows its best score and the stamp. Without a threshold, a locked card shows no band at
    // all. The best score is padded to two digits (7 reads x 07), the threshold is not (5 reads x
    // 5).
    const Case cases[] = {
        {"open, no score yet", false, 0, 0, {false, true, true, "x 00", "${best_score}", false}},
        {"open, one digit", false, 0, 7, {false, true, true, "x 07", "${best_score}", false}},
        {"open, three digits", false, 0, 123, {false, true, true, "x 123", "${best_score}", false}},
        {"open bonus", false, 40, 41, {false, true, true, "x 41", "${best_score}", true}},
        {"locked", true, 0, 7, {true, false, false, "", "", false}},
        {"locked bonus", true, 40, 0, {true, true, true, "x 40", "${to_unlock}", false}},
        {"locked bonus, plain threshold", true, 5, 0, {true, true, true, "x 5", "${to_unlock}", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = std::make_shared<model::Level>("levelTank");
        level->locked->setValue(c.locked);
        level->scoreToUnlock = c.scoreToUnlock;
        level->bestScore->setValue(c.bestScore);
        auto card = cardOf(level);
        EXPECT_EQ(shown(*card), c.expected);
        EXPECT_EQ(card->picture->upState(), picture("levelTank", false)) << "the placeholder";
        EXPECT_TRUE(card->isFlattened());
    }
    // A fresh level is locked by default. The plain text seen above is only a key; textLocalized
    // gives the words displayed for it.
    auto locked = std::make_shared<model::Level>("levelTank");
    locked->scoreToUnlock = 40;
    EXPECT_EQ(cardOf(locked)->description->textLocalized(), "to unlock");
    locked->locked->setValue(false);
    EXPECT_EQ(cardOf(locked)->description->textLocalized(), "Best Score");
}

TEST_F(LevelItemRendererTest, ALevelWithoutAToyShowsTheEmptyPicture) {
    // levelTankette begins with the id of a real toy, so matching only the start of the id would
    // wrongly find the tank's picture.
    for (const char* id : {"levelMore", "", "levelTankette"}) {
        SCOPED_TRACE(id);
        auto level = std::make_shared<model::Level>(id);
        level->everCompleted->setValue(true);
        EXPECT_EQ(cardOf(level)->picture->upState(), picture("", false));
    }
}

// The card follows its level while its list is off the stage, and while the
// textures of the list are unloaded (the play and result screens do not hold
// them): when the list returns with its textures, it shows the new state.
TEST_F(LevelItemRendererTest, ProgressMadeWhileTheListIsAwayShowsWhenItReturns) {
    auto level = std::make_shared<model::Level>("levelTank");
    level->scoreToUnlock = 40;
    auto card = cardOf(level);
    world.place(card);
    world.frames();
    world.screen().removeElement(card);
    // The level changes below reach the card while the textures are unloaded. Picture lookups
    // still return the same objects, which have their storage back after loading.
    world.unloadTextures();

    level->locked->setValue(false);
    level->everCompleted->setValue(true);
    level->bestScore->setValue(45);
    EXPECT_EQ(shown(*card), (Shown{false, true, true, "x 45", "${best_score}", true}));
    EXPECT_EQ(card->picture->upState(), picture("levelTank", true)) << "the finished toy";
    EXPECT_EQ(card->picture->downState(), picture("levelTank", true));

    world.loadTextures();
    world.place(card);
    world.frames();
    EXPECT_TRUE(card->picture->upState()->hasStorage());
    EXPECT_TRUE(card->bonusStamp->texture()->hasStorage());
    // The finished toy is drawn: hiding it changes much of the card.
    const auto withPicture = world.shot();
    card->picture->setVisible(false);
    // Hiding a picture that was never drawn would change no pixel, so the count would stay near
    // zero.
    EXPECT_GT(support::compareImages(*withPicture, *world.shot(), 8).pixelsOver, 2000);
}

TEST_F(LevelItemRendererTest, ATapSelectsAndStartsTheLevelThenClicksAndAsksForThePlay) {
    auto level = roomOne()->levelList()[1];
    world.model()->selectedRoom->setValue(roomOne());
    // Set so that a start, which clears the flag, causes a change the listener can see.
    level->completed->setValue(true);
    Lines journal;
    // Each entry carries the clicks gathered since the one before, because takeClicks empties the
    // count. So select 0, start 0, switch 1 places the click after the start and before the
    // switch.
    auto step = [&](const char* what) {
        journal.push_back(std::string(what) + " " + std::to_string(world.takeClicks()));
    };
    auto selected = roomOne()->selectedLevel->scoped(
        roomOne()->selectedLevel->bindListener([&](gaming::binding::BindingEvent&) { step("select"); }));
    auto started =
        level->completed->scoped(level->completed->bindListener([&](gaming::binding::BindingEvent& e) {
            if (!e.value().boolean()) step("start");
        }));
    // Drops whatever was noted while binding, so that the journal holds only the tap.
    journal.clear();
    (void)world.screen().addEventListener("switchToState",
                                          [&](platform::display::Event&) { step("switch"); });

    auto card = cardOf(level);
    world.place(card);
    world.tapOn(*card);
    EXPECT_EQ(journal, (Lines{"select 0", "start 0", "switch 1"}));
    EXPECT_EQ(roomOne()->selectedLevel->valueAs<model::Level>(), level);
    EXPECT_EQ(world.takeSwitches(), Lines{"switchToState game"});
}

TEST_F(LevelItemRendererTest, ALockedDisabledOrToylessCardStartsNoPlay) {
    struct Case {
        const char* name;
        const char* id;
        bool locked, enabled, roomSelected;
        const char* logged;
    };
    const Case cases[] = {
        {"locked", "levelTank", true, true, true, nullptr},
        {"disabled", "levelTank", false, false, true, nullptr},
        {"a placeholder opened by an edited store", "levelMore", false, true, true,
         "levelMore has no toy to play"},
        {"an advert level", "levelAd", false, true, true, "levelAd has no toy to play"},
        {"no room selected", "levelTank", false, true, false, "levelTank was tapped with no room selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier one cannot satisfy a later
        // check.
        support::LogCapture log;
        world.model()->selectedRoom->setValue(c.roomSelected ? roomOne() : nullptr);
        auto level = std::make_shared<model::Level>(c.id);
        level->locked->setValue(c.locked);
        // A start would clear this flag, so finding it still true afterwards shows that none took
        // place.
        level->completed->setValue(true);
        auto card = cardOf(level);
        world.place(card);
        card->enabled = c.enabled;
        world.tapOn(*card);
        EXPECT_TRUE(world.takeSwitches().empty());
        EXPECT_EQ(world.takeClicks(), 0);
        EXPECT_EQ(roomOne()->selectedLevel->valueAs<model::Level>(), nullptr);
        EXPECT_TRUE(level->completed->value()) << "not started";
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        }
        world.screen().removeElement(card);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::itemrenderers
