#include "game/model/GameModel.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "artwork/textures/Symbols.h"
#include "artwork/textures/toys/ToyParts.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "game/factories/LevelFactory.h"
#include "game/model/HolidayLevel.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/CityLayer2014.h"

namespace corvath::games::brambletap::model {

using consts::AppConsts;
using consts::ViewStates;
using emberlith::core::utils::classOf;
using emberlith::core::utils::Values;
using factories::LevelFactory;
using factories::support::Randomizer;
using gaming::utils::ClassFactory;

namespace {

// How the numbers are chosen.
//
// Each level has a difficulty d, from 0 (the first level of the game) to 1
// (the last): room "2013" spans 0 to 0.6 and room "2014" 0.4 to 1, each room
// evenly in card order, and each room's toys come in order of their part
// counts. The generator template follows d: the kinds of boxes and items come
// in one by one as d grows (so their one-time hints come one at a time in the
// first room), hazards grow more likely, paper boxes grow scarcer, and a toy
// part takes longer to come again after one is collected.
//
// Winnability: the toy-part chance drops to minValue when a part is collected
// and grows by 1 every `speed` seconds up to 1, where every opened box drops a
// part. A player who opens a box every BOX_WAIT_SEC seconds (paper boxes alone
// come about that often) and taps each part within COLLECT_SEC seconds of its
// drop therefore needs at most
//     need = START_SEC + parts x ((1 - minValue) x speed + BOX_WAIT_SEC + COLLECT_SEC)
// seconds for a level. The time limit is that need times a slack of 1.6 at
// d = 0 down to 1.1 at d = 1, rounded up to whole seconds, so every level can
// be won and the room's later levels leave less to spare.
constexpr double START_SEC = 10;
constexpr double BOX_WAIT_SEC = 1.5;
constexpr double COLLECT_SEC = 1.5;
constexpr double SLACK_EASIEST = 1.6;
constexpr double SLACK_HARDEST = 1.1;
constexpr std::uint32_t UNLIMITED = Randomizer::UNLIMITED;

double lerp(double from, double to, double d) {
    return from + (to - from) * d;
}

// One randomizer's settings, in its constructor's order.
struct Chance {
    double initialValue;
    double minValue;
    double maxValue;
    double repeatValue;
    std::uint32_t totalCount;
    double speed;
};

Chance giftPartChance(double d) {
    return {0.6, lerp(0.35, 0.2, d), 1, lerp(0.15, 0.05, d), UNLIMITED, lerp(3, 6, d)};
}

double timeLimitMs(std::size_t parts, double d) {
    const Chance gift = giftPartChance(d);
    const double perPart = (1 - gift.minValue) * gift.speed + BOX_WAIT_SEC + COLLECT_SEC;
    const double slack = lerp(SLACK_EASIEST, SLACK_HARDEST, d);
    return std::ceil((START_SEC + static_cast<double>(parts) * perPart) * slack) * 1000;
}

std::shared_ptr<ClassFactory> generatorTemplate(double d) {
    auto generator = std::make_shared<ClassFactory>(classOf<LevelFactory>());
    auto slot = [&](std::string_view name, const Chance& c) {
        generator->set(std::string(name),
                       std::make_shared<ClassFactory>(classOf<Randomizer>(),
                                                      Values{c.initialValue, c.minValue, c.maxValue,
                                                             c.repeatValue, c.totalCount, c.speed}));
    };
    // Always: paper boxes (the first box comes on the first tick), their
    // three-box split, and the toy parts.
    slot("paperBoxRandomizer", {1, 0.5, 1, lerp(0.55, 0.35, d), UNLIMITED, 2});
    slot("paper3BoxRandomizer", {0, 0, lerp(0.3, 0.15, d), 0, UNLIMITED, 20});
    slot("giftPartRandomizer", giftPartChance(d));
    // From a difficulty on, one kind after another. The helpers (time bonus,
    // slow time, lasers) come a few times per play; the hazards without end.
    if (d >= 0.1) slot("woodBoxRandomizer", {0, 0.05, lerp(0.2, 0.35, d), lerp(0.1, 0.25, d), UNLIMITED, 10});
    if (d >= 0.15) slot("timerPlusRandomizer", {0, 0.02, 0.12, 0, 3, 20});
    if (d >= 0.2) slot("timerMinusRandomizer", {0, 0.02, lerp(0.06, 0.15, d), 0, UNLIMITED, 20});
    if (d >= 0.24)
        slot("metalBoxRandomizer", {0, 0.02, lerp(0.1, 0.25, d), lerp(0.05, 0.15, d), UNLIMITED, 15});
    if (d >= 0.28) slot("energyBoxRandomizer", {0, 0.02, lerp(0.05, 0.1, d), 0, UNLIMITED, 25});
    if (d >= 0.36) slot("snowBlastRandomizer", {0, 0, lerp(0.08, 0.2, d), 0, UNLIMITED, 20});
    if (d >= 0.39) slot("slowTimeRandomizer", {0, 0.02, 0.08, 0, 2, 30});
    if (d >= 0.45) slot("tntBoxRandomizer", {0, 0.02, lerp(0.06, 0.12, d), 0, UNLIMITED, 20});
    if (d >= 0.5) slot("redLaserRandomizer", {0, 0.02, 0.06, 0, 2, 30});
    if (d >= 0.54) slot("shieldBoxRandomizer", {0, 0.02, lerp(0.05, 0.12, d), 0, UNLIMITED, 25});
    if (d >= 0.58) slot("blueLaserRandomizer", {0, 0.02, 0.06, 0, 2, 30});
    if (d >= 0.62) slot("fadeBoxRandomizer", {0, 0.02, lerp(0.05, 0.12, d), 0, UNLIMITED, 25});
    return generator;
}

enum class Card { Toy, Bonus, Holiday };

struct LevelPlan {
    std::string_view id;
    Card card = Card::Toy;
    std::uint32_t scoreToUnlock = 0;  // a bonus level's room total
};

// Bonus thresholds stay below the seconds a player at the pace above has left
// over the room's earlier levels, before any candy is counted. The holiday
// level's date has long passed: it opens with the next completion in its room.
constexpr LevelPlan ROOM_ONE_LEVELS[] = {
    {AppConsts::LEVEL_FISH},
    {AppConsts::LEVEL_CUBES},
    {AppConsts::LEVEL_ROCKING_HORSE},
    {AppConsts::LEVEL_NEVALASHKA},
    {AppConsts::LEVEL_PIRAMIDKA},
    {AppConsts::LEVEL_BALL},
    {AppConsts::LEVEL_HELICOPTER},
    {AppConsts::LEVEL_SNAKE},
    {AppConsts::LEVEL_TRAKTOR},
    {AppConsts::LEVEL_BEAR},
    {AppConsts::LEVEL_SHIP},
    {AppConsts::LEVEL_POZHEZHNA},
    {AppConsts::LEVEL_CANNON},
    {AppConsts::LEVEL_TANK, Card::Bonus, 250},
    {AppConsts::LEVEL_CLOWN, Card::Holiday},
};
constexpr LevelPlan ROOM_TWO_LEVELS[] = {
    {AppConsts::LEVEL_DUCK},       {AppConsts::LEVEL_MATRESHKA}, {AppConsts::LEVEL_LOCOMOTIVE},
    {AppConsts::LEVEL_ROCKET},     {AppConsts::LEVEL_TRUCK},     {AppConsts::LEVEL_KOSMONAVT},
    {AppConsts::LEVEL_PLANE},      {AppConsts::LEVEL_BUS},       {AppConsts::LEVEL_POLICE_CAR},
    {AppConsts::LEVEL_EKSKAVATOR}, {AppConsts::LEVEL_HORSE},     {AppConsts::LEVEL_UFO},
    {AppConsts::LEVEL_LONDON_BUS}, {AppConsts::LEVEL_PHONE},     {AppConsts::LEVEL_PIANINO, Card::Bonus, 180},
};

// Every fifth toy level of a room asks for an interstitial after its result.
constexpr std::size_t AD_EVERY = 5;
// Bonus and holiday levels count their seconds double.
constexpr std::uint32_t SPECIAL_CANDIES_PER_SECOND = 2;

std::shared_ptr<Level> makeToyLevel(const LevelPlan& plan, double d) {
    auto level = plan.card == Card::Holiday ? std::make_shared<HolidayLevel>(std::string(plan.id))
                                            : std::make_shared<Level>(std::string(plan.id));
    level->scoreToUnlock = plan.scoreToUnlock;
    if (plan.card != Card::Toy) level->candiesPerSecond = SPECIAL_CANDIES_PER_SECOND;
    std::vector<std::shared_ptr<Part>> parts;
    if (const auto* toy = ::textures::toys::byName(AppConsts::toyName(plan.id))) {
        for (const auto& part : toy->parts) parts.push_back(std::make_shared<Part>(part.x, part.y));
    } else {
        emberlith::core::utils::Log::error("Level {0} has no toy drawing; it has no parts", plan.id);
    }
    level->setMarkupParts(parts);
    level->timeLimit = timeLimitMs(parts.size(), d);
    level->levelFactory = generatorTemplate(d);
    return level;
}

std::shared_ptr<Room> makeRoom(std::string_view uid, std::string name, std::string_view imageClass,
                               emberlith::core::utils::ClassRef cityLayerClass,
                               std::span<const LevelPlan> plans, double easiest, double hardest,
                               platform::vector::SymbolClass adClass) {
    auto room = std::make_shared<Room>(std::string(uid), std::move(name));
    room->roomImageClass = std::string(imageClass);
    room->cityLayerClass = cityLayerClass;
    auto advert = std::make_shared<Level>(std::string(AppConsts::LEVEL_AD));
    advert->adClass = adClass;
    std::vector<std::shared_ptr<Level>> levels{advert};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const double d =
            lerp(easiest, hardest, static_cast<double>(i) / static_cast<double>(plans.size() - 1));
        auto level = makeToyLevel(plans[i], d);
        level->adRequired = (i + 1) % AD_EVERY == 0;
        levels.push_back(std::move(level));
    }
    levels[1]->locked->setValue(false);
    room->setMarkupLevels(levels);
    return room;
}

}  // namespace

GameModel::GameModel() {
    using emberlith::core::utils::classOf;
    auto roomOne =
        makeRoom(ViewStates::ROOM_ONE, "2013", "RoomImage2013", classOf<views::components::CityLayer2013>(),
                 ROOM_ONE_LEVELS, 0, 0.6, &::textures::ad::LevelAd2);
    roomOne->locked->setValue(false);
    auto roomTwo =
        makeRoom(ViewStates::ROOM_TWO, "2014", "RoomImage2014", classOf<views::components::CityLayer2014>(),
                 ROOM_TWO_LEVELS, 0.4, 1, &::textures::ad::LevelAd3);
    setMarkupRooms({std::make_shared<Room>(std::string(ROOM_AD)), roomOne, roomTwo,
                    std::make_shared<Room>(std::string(MORE_ROOMS))});
}

}  // namespace corvath::games::brambletap::model
