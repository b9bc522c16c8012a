#pragma once
// AppConsts: the game's shared vocabulary. The design canvas, the level ids
// (which are also keys of stored progress, of the toys' part catalogues and of
// their pictures, so they are spelled exactly once, here), and the web links
// and service identifiers, which are deployment settings: each comes from the
// build configuration (the CMake cache variables BT_GAME_URL, BT_AD_ROOM_URL,
// BT_AD_LEVEL_1_URL, BT_AD_LEVEL_2_URL, BT_FACEBOOK_URL, BT_TWITTER_URL,
// BT_ADNET_INTERSTITIAL_AD_ID and BT_GA_TRACKER_ID, see consts/CMakeLists.txt),
// so every reader sees the same value. The two pairs of links that must open
// one page (AD_ROOM_URL and AD_PAUSE_URL, MORE_URL and GAME_URL) are each made
// from one setting.
#include <array>
#include <string_view>

#include "platform/display/Point.h"

namespace corvath::games::brambletap::consts {

class AppConsts {
public:
    AppConsts() = delete;

    // The design canvas in design units, width x height (portrait).
    static constexpr platform::display::Point DESIGN_TEXTURE_SIZE{768, 1024};

    // A level id is "level" followed by the toy's name.
    static constexpr std::string_view LEVEL_CUBES = "levelCubes";
    static constexpr std::string_view LEVEL_LOCOMOTIVE = "levelLocomotive";
    static constexpr std::string_view LEVEL_ROCKING_HORSE = "levelRockingHorse";
    static constexpr std::string_view LEVEL_ROCKET = "levelRocket";
    static constexpr std::string_view LEVEL_FISH = "levelFish";
    static constexpr std::string_view LEVEL_PLANE = "levelPlane";
    static constexpr std::string_view LEVEL_SHIP = "levelShip";
    static constexpr std::string_view LEVEL_BUS = "levelBus";
    static constexpr std::string_view LEVEL_HELICOPTER = "levelHelicopter";
    static constexpr std::string_view LEVEL_PIRAMIDKA = "levelPiramidka";
    static constexpr std::string_view LEVEL_TRUCK = "levelTruck";
    static constexpr std::string_view LEVEL_UFO = "levelUfo";
    static constexpr std::string_view LEVEL_BALL = "levelBall";
    static constexpr std::string_view LEVEL_POLICE_CAR = "levelPoliceCar";
    static constexpr std::string_view LEVEL_TRAKTOR = "levelTraktor";
    static constexpr std::string_view LEVEL_EKSKAVATOR = "levelEkskavator";
    static constexpr std::string_view LEVEL_POZHEZHNA = "levelPozhezhna";
    static constexpr std::string_view LEVEL_LONDON_BUS = "levelLondonBus";
    static constexpr std::string_view LEVEL_SNAKE = "levelSnake";
    static constexpr std::string_view LEVEL_MATRESHKA = "levelMatreshka";
    static constexpr std::string_view LEVEL_KOSMONAVT = "levelKosmonavt";
    static constexpr std::string_view LEVEL_BEAR = "levelBear";
    static constexpr std::string_view LEVEL_CANNON = "levelCannon";
    static constexpr std::string_view LEVEL_CLOWN = "levelClown";
    static constexpr std::string_view LEVEL_DUCK = "levelDuck";
    static constexpr std::string_view LEVEL_NEVALASHKA = "levelNevalashka";
    static constexpr std::string_view LEVEL_TANK = "levelTank";
    static constexpr std::string_view LEVEL_PHONE = "levelPhone";
    static constexpr std::string_view LEVEL_PIANINO = "levelPianino";
    static constexpr std::string_view LEVEL_HORSE = "levelHorse";
    // The advert card at the head of every playable room's level list; never played.
    static constexpr std::string_view LEVEL_AD = "levelAd";
    // A placeholder card that the next-level rule never unlocks or starts.
    static constexpr std::string_view LEVEL_MORE = "levelMore";

    // The thirty toy level ids; any other id (LEVEL_AD, LEVEL_MORE, "") has no
    // toy pictures and no part catalogue.
    static constexpr std::array<std::string_view, 30> TOY_LEVELS = {
        LEVEL_CUBES,      LEVEL_LOCOMOTIVE, LEVEL_ROCKING_HORSE, LEVEL_ROCKET,     LEVEL_FISH,
        LEVEL_PLANE,      LEVEL_SHIP,       LEVEL_BUS,           LEVEL_HELICOPTER, LEVEL_PIRAMIDKA,
        LEVEL_TRUCK,      LEVEL_UFO,        LEVEL_BALL,          LEVEL_POLICE_CAR, LEVEL_TRAKTOR,
        LEVEL_EKSKAVATOR, LEVEL_POZHEZHNA,  LEVEL_LONDON_BUS,    LEVEL_SNAKE,      LEVEL_MATRESHKA,
        LEVEL_KOSMONAVT,  LEVEL_BEAR,       LEVEL_CANNON,        LEVEL_CLOWN,      LEVEL_DUCK,
        LEVEL_NEVALASHKA, LEVEL_TANK,       LEVEL_PHONE,         LEVEL_PIANINO,    LEVEL_HORSE,
    };
    // True for the thirty toy level ids only (compared exactly, case included).
    static bool isToyLevel(std::string_view levelId);
    // The toy's name of a toy level id ("levelLondonBus" gives "LondonBus"),
    // the key of its drawings; empty for any other id.
    static std::string_view toyName(std::string_view levelId);

    // The languages whose tables the game registers; the first is selected at
    // start-up, before the player's stored choice.
    static constexpr std::array<std::string_view, 3> LOCALES = {"en", "ru", "ua"};

    // Web links, opened in the external browser.
    static const std::string_view FACEBOOK_URL;    // the menu's Facebook button
    static const std::string_view TWITTER_URL;     // the menu's Twitter button
    static const std::string_view AD_ROOM_URL;     // the advert room card: another game of the makers
    static const std::string_view AD_PAUSE_URL;    // the pause pop-up's promotion: AD_ROOM_URL's page
    static const std::string_view AD_LEVEL_1_URL;  // an advert level card showing LevelAd2
    static const std::string_view AD_LEVEL_2_URL;  // an advert level card showing anything else
    static const std::string_view MORE_URL;        // the more-rooms card: GAME_URL's page
    static const std::string_view GAME_URL;        // the rate pop-up: the game's own store page

    // Service identifiers.
    static const std::string_view ADNET_INTERSTITIAL_AD_ID;  // the interstitial ad unit
    static const std::string_view GA_TRACKER_ID;             // the analytics tracker
};

}  // namespace corvath::games::brambletap::consts
