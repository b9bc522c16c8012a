/*
 * Checks the level data of the GameModel against the rules a playable game has to keep: the layout
 * of rooms and cards, the positions of parts, winnability, rising difficulty and bonus scores
 * within reach. A fresh model is built for each test and no play is simulated; the tests read
 * rooms and levels, and build a level's generator to read the rates in its randomizers. One
 * estimate, need(), turns those rates into the seconds a modest player takes. The winnability,
 * difficulty and bonus tests all measure time limits against it, so changing a pace constant moves
 * all three.
 */
#include "game/model/GameModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "artwork/textures/Symbols.h"
#include "artwork/textures/toys/ToyParts.h"
#include "game/consts/AppConsts.h"
#include "game/factories/LevelFactory.h"
#include "game/model/HolidayLevel.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/CityLayer2014.h"
#include "support/GameModelRuntime.h"

namespace corvath::games::brambletap::model {
namespace {

using consts::AppConsts;
using factories::LevelFactory;
using factories::support::Randomizer;

// The pace the level data promises to be enough: the player opens a box every
// 1.5 s, taps each toy part within 1.5 s of its drop, and takes 10 s in all to
// get going.
constexpr double START_SEC = 10;
constexpr double BOX_WAIT_SEC = 1.5;
constexpr double COLLECT_SEC = 1.5;
constexpr double TICKS_PER_SEC = 2;

class GameModelTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the runtime is up before
    // the model is made and outlives it. Swapping these two fields would break that.
    support::GameModelRuntime rt;
    std::shared_ptr<GameModel> model = std::make_shared<GameModel>();

    // Index 0 is the advert room and index 3 the placeholder. The list must hold at least three
    // rooms; the card order test asserts its size of four before it comes here.
    std::vector<std::shared_ptr<Room>> playableRooms() const {
        auto rooms = model->roomList();
        return {rooms[1], rooms[2]};
    }
    // The toy levels of a room in card order (the advert level left out).
    static std::vector<std::shared_ptr<Level>> toyLevels(const Room& room) {
        auto levels = room.levelList();
        // The list is a copy, so dropping its head leaves the room's own list alone. It must not
        // be empty, which holds for the two playable rooms but not for the advert and placeholder
        // rooms.
        levels.erase(levels.begin());
        return levels;
    }
    // Seconds a player at the promised pace needs at most for the level.
    static double need(const Level& level) {
        // The level must have a template with its gift part slot filled, since both pointers are
        // followed here.
        const auto generator = level.createLevelFactory();
        const Randomizer& gift = *generator->giftPartRandomizer;
        // After a pick the chance climbs again from minValue, and speed is the seconds it takes to
        // grow by 1, so the first term is the longest wait for a part. With minValue 0.3 and speed
        // 4 that is 0.7 * 4 = 2.8 s, plus 3 s for box and tap: 5.8 s a part, and 10 + 5 * 5.8 = 39
        // s for five parts.
        const double perPart = (1 - gift.minValue) * gift.speed + BOX_WAIT_SEC + COLLECT_SEC;
        return START_SEC + static_cast<double>(level.parts.size()) * perPart;
    }
};

TEST_F(GameModelTest, HasFourRoomsInCardOrderEachPlayableListHeadedByAnAdvert) {
    const auto rooms = model->roomList();
    ASSERT_EQ(rooms.size(), 4u);
    EXPECT_EQ(rooms[0]->uid, "roomAd");
    EXPECT_EQ(rooms[3]->uid, "moreRooms");
    EXPECT_EQ(rooms[3]->name, "${more_room}");
    EXPECT_TRUE(rooms[0]->levelList().empty());
    EXPECT_TRUE(rooms[3]->levelList().empty());

    struct Expected {
        const char* uid;
        const char* name;
        bool locked;
        bool showsThe2013Picture;
        emberlith::core::utils::ClassRef backdrop;
        platform::vector::SymbolClass advert;
    };
    using emberlith::core::utils::classOf;
    const Expected expected[] = {{"roomOne", "2013", false, true, classOf<views::components::CityLayer2013>(),
                                  &::textures::ad::LevelAd2},
                                 {"roomTwo", "2014", true, false, classOf<views::components::CityLayer2014>(),
                                  &::textures::ad::LevelAd3}};
    for (int i = 0; i < 2; ++i) {
        // The temporary vector is gone after this statement, so the reference relies on the model
        // keeping the room alive.
        const Room& room = *playableRooms()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.uid);
        EXPECT_EQ(room.uid, e.uid);
        EXPECT_EQ(room.name, e.name);
        EXPECT_EQ(room.locked->value(), e.locked);
        // Comparing two booleans checks both directions: the first room must use RoomImage2013 and
        // the second must not, whatever it names instead.
        EXPECT_EQ(room.roomImageClass == "RoomImage2013", e.showsThe2013Picture);
        EXPECT_EQ(room.cityLayerClass, e.backdrop);
        const auto levels = room.levelList();
        // One advert and fifteen toys. Asserting here also stops the test before the list is
        // indexed.
        ASSERT_EQ(levels.size(), 16u);
        EXPECT_EQ(levels[0]->uid, AppConsts::LEVEL_AD);
        EXPECT_EQ(levels[0]->adClass, e.advert);
        for (std::size_t l = 1; l < levels.size(); ++l) {
            EXPECT_EQ(levels[l]->locked->value(), l != 1) << levels[l]->uid;  // the first toy is open
            EXPECT_NE(levels[l]->uid, AppConsts::LEVEL_MORE);
        }
    }
}

TEST_F(GameModelTest, HoldsEveryToyOnceWithThePartsWhereItsDrawingPutsThem) {
    std::map<std::string, int> seen;
    for (const auto& room : playableRooms()) {
        for (const auto& level : toyLevels(*room)) {
            SCOPED_TRACE(level->uid);
            ++seen[level->uid];
            const auto* toy = ::textures::toys::byName(AppConsts::toyName(level->uid));
            ASSERT_NE(toy, nullptr);
            // The sizes must match before the loop, because it indexes the drawing's parts by the
            // level's count.
            ASSERT_EQ(level->parts.size(), toy->parts.size());
            for (std::size_t i = 0; i < level->parts.size(); ++i) {
                const Part& part = *level->parts[i];
                EXPECT_EQ(part.x, toy->parts[i].x);
                EXPECT_EQ(part.y, toy->parts[i].y);
                EXPECT_EQ(part.index, static_cast<double>(i));
                EXPECT_EQ(part.level, level.get());
            }
        }
    }
    // The size shows a toy missing from both rooms; the counts below show one listed twice, which
    // the map's size alone would hide.
    EXPECT_EQ(seen.size(), AppConsts::TOY_LEVELS.size());
    for (const auto& [uid, count] : seen) EXPECT_EQ(count, 1) << uid;
}

TEST_F(GameModelTest, EveryToyLevelCanBeWonAtAModestPace) {
    for (const auto& room : playableRooms()) {
        for (const auto& level : toyLevels(*room)) {
            SCOPED_TRACE(level->uid);
            const auto generator = level->createLevelFactory();
            ASSERT_NE(generator, nullptr);
            for (const auto& slot : LevelFactory::SLOTS) {
                // A slot holds a pointer to a member, so the loop reaches the randomizers without
                // naming them. An empty slot is allowed: that kind does not come in this level.
                if (const auto& r = (*generator).*slot.member) {
                    EXPECT_GT(r->speed, 0) << slot.name;
                }
            }
            // Parts keep coming until every one is in: the chance reaches 1 and
            // no count of uses (duplicates count too) stops them.
            ASSERT_NE(generator->giftPartRandomizer, nullptr);
            EXPECT_GE(generator->giftPartRandomizer->maxValue, 1);
            EXPECT_EQ(generator->giftPartRandomizer->totalCount, Randomizer::UNLIMITED);
            // Paper boxes alone come often enough for the pace.
            ASSERT_NE(generator->paperBoxRandomizer, nullptr);
            // repeatValue counts as boxes per tick here, so at 2 ticks a second it has to be at
            // least (1 / 1.5) / 2, about 0.33.
            EXPECT_GE(generator->paperBoxRandomizer->repeatValue * TICKS_PER_SEC, 1 / BOX_WAIT_SEC);

            EXPECT_EQ(level->timeLimit, std::round(level->timeLimit / 1000) * 1000);  // whole seconds
            // A tenth is kept in reserve over the estimate: a need of 39 s calls for at least 42.9
            // s, so 43 s in whole seconds.
            EXPECT_GE(level->timeLimit / 1000, need(*level) * 1.1);
        }
    }
}

TEST_F(GameModelTest, LevelsGetHarderAcrossEachRoom) {
    for (const auto& room : playableRooms()) {
        const auto levels = toyLevels(*room);
        // Neighbours within one room are compared, so the second room may start easier than the
        // first one ended.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const Level& easier = *levels[i - 1];
            const Level& harder = *levels[i];
            SCOPED_TRACE(harder.uid);
            const auto before = easier.createLevelFactory();
            const auto after = harder.createLevelFactory();
            EXPECT_GE(harder.parts.size(), easier.parts.size());
            // Parts come again later after each pick, paper boxes less often.
            EXPECT_LE(after->giftPartRandomizer->minValue, before->giftPartRandomizer->minValue);
            EXPECT_GE(after->giftPartRandomizer->speed, before->giftPartRandomizer->speed);
            EXPECT_LE(after->paperBoxRandomizer->repeatValue, before->paperBoxRandomizer->repeatValue);
            // A kind of box or item, once in, stays; hazards grow no less likely.
            for (const auto& slot : LevelFactory::SLOTS) {
                const auto& was = (*before).*slot.member;
                const auto& is = (*after).*slot.member;
                // A kind that has not come yet may start at a later level; the rule holds from
                // then on.
                if (!was) continue;
                ASSERT_NE(is, nullptr) << slot.name;
                // Paper boxes and gift parts are not hazards, so their ceiling may fall from level
                // to level, but they must still be present.
                if (slot.name != "paperBoxRandomizer" && slot.name != "paper3BoxRandomizer" &&
                    slot.name != "giftPartRandomizer") {
                    EXPECT_GE(is->maxValue, was->maxValue) << slot.name;
                }
            }
            // Less time to spare beyond the need (limits are rounded up to whole seconds).
            EXPECT_LE((harder.timeLimit / 1000 - 1) / need(harder), easier.timeLimit / 1000 / need(easier));
        }
    }
}

TEST_F(GameModelTest, BonusThresholdsCanBeReachedOnTheTimeLeftOverAlone) {
    int bonusLevels = 0;
    for (const auto& room : playableRooms()) {
        // Starts at zero for each room, so candies from the first room do not count towards a
        // threshold in the second.
        double leftOver = 0;  // seconds, by the promised pace, over the earlier levels
        for (const auto& level : toyLevels(*room)) {
            if (level->scoreToUnlock > 0) {
                SCOPED_TRACE(level->uid);
                ++bonusLevels;
                EXPECT_LE(level->scoreToUnlock, leftOver);
            }
            // Added after the check, so a level does not pay for its own threshold. A limit of 60
            // s, a need of 39 s and 2 candies a second add 21 * 2 = 42.
            leftOver += (level->timeLimit / 1000 - need(*level)) * level->candiesPerSecond;
        }
    }
    // Without this count the loop would also pass if no level had a threshold.
    EXPECT_EQ(bonusLevels, 2);
}

TEST_F(GameModelTest, TheFirstRoomEndsWithItsHolidayLevel) {
    const auto levels = playableRooms()[0]->levelList();
    const auto holidays = std::count_if(levels.begin(), levels.end(), [](const std::shared_ptr<Level>& l) {
        return std::dynamic_pointer_cast<HolidayLevel>(l) != nullptr;
    });
    // Together the two checks say that the last level is a holiday level and no other one is.
    EXPECT_EQ(holidays, 1);
    EXPECT_NE(std::dynamic_pointer_cast<HolidayLevel>(levels.back()), nullptr);
}

}  // namespace
}  // namespace corvath::games::brambletap::model
