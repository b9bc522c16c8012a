/*
 * Tests how a Model's progress gets into the JSON store and back, and what is decided from that
 * state: room unlocking, language, menu interstitials and mute volumes. A new model loads on the
 * next frame the runtime runs; after that its fields hold the progress, and saving through the
 * system manager merges them into the stored data and writes the file. The usual order is
 * therefore clock and store first, then the model, then one frame, then changes. restartStores()
 * plays a process restart by making the next access read the file again.
 */
#include "game/model/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/gaming/locale/LocaleManager.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "platform/runtime/AtomicFile.h"
#include "support/GameModelRuntime.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace corvath::games::brambletap::model {
namespace {

using StoreData = gaming::model::StoreData;
using support::GameModelRuntime;

// 2024-03-05 23:30 UTC: already 6 March east of Greenwich.
constexpr double LATE_ON_5_MARCH_2024 = 1'709'681'400'000;

// Two playable rooms between the advert room and the placeholder, the first
// open with its first toy level open.
class SmallModel : public Model {
public:
    // The members declared below are initialised before this body runs, so the rooms and levels
    // already exist. The locks opened here are the declared state that a load falls back on when
    // the store has nothing usable.
    SmallModel() {
        one->setMarkupLevels({std::make_shared<Level>("levelAd"), fish, ball});
        two->setMarkupLevels({std::make_shared<Level>("levelAd"), duck});
        one->locked->setValue(false);
        fish->locked->setValue(false);
        setMarkupRooms({std::make_shared<Room>("roomAd"), one, two, std::make_shared<Room>("moreRooms")});
    }

    std::shared_ptr<Room> one = std::make_shared<Room>("roomOne", "2013");
    std::shared_ptr<Room> two = std::make_shared<Room>("roomTwo", "2014");
    std::shared_ptr<Level> fish = std::make_shared<Level>("levelFish");
    std::shared_ptr<Level> ball = std::make_shared<Level>("levelBall");
    std::shared_ptr<Level> duck = std::make_shared<Level>("levelDuck");
};

// Returns the live data by reference, so assigning to it changes what the next model loads. Call
// it again after restartStores() rather than keeping the reference.
StoreData& stored() {
    return GameModelRuntime::store()->data();
}

// A model made after the store holds `data`, loaded as the system manager loads it.
std::shared_ptr<SmallModel> loadedFrom(GameModelRuntime& rt, const char* json) {
    // The store has to be filled before the frame runs, because that is when the model's first
    // load takes the values into its fields.
    stored() = StoreData::parse(json);
    auto model = std::make_shared<SmallModel>();
    rt.runFrames(1);
    return model;
}

// The expected layout, in the order a save writes it. The fourteen hint flags have a key each,
// levels nest under their room, and the two rooms without levels hold just their lock. The locks
// repeat what SmallModel declares: roomOne and levelFish open, the rest closed.
constexpr const char* FRESH_STORE = R"({
  "rateShowed": false, "muteSounds": false, "muteMusic": false, "totalScore": 0,
  "locale": null, "startDate": "20240305",
  "showHelp0": true, "showHelp1": true, "showHelp2": true, "showHelp3": true, "showHelp4": true,
  "showHelp5": true, "showHelp6": true, "showHelp7": true, "showHelp8": true, "showHelp9": true,
  "showHelp10": true, "showHelp11": true, "showHelp12": true, "showHelp13": true,
  "roomAd": {"locked": true},
  "roomOne": {"locked": false,
              "levelAd": {"everCompleted": false, "locked": true, "bestScore": 0},
              "levelFish": {"everCompleted": false, "locked": false, "bestScore": 0},
              "levelBall": {"everCompleted": false, "locked": true, "bestScore": 0}},
  "roomTwo": {"locked": true,
              "levelAd": {"everCompleted": false, "locked": true, "bestScore": 0},
              "levelDuck": {"everCompleted": false, "locked": true, "bestScore": 0}},
  "moreRooms": {"locked": true}
})";

TEST(Model, AFirstRunLoadsNothingAndItsFirstSaveWritesTheWholeLayoutWithTodaysUtcDate) {
    support::ScopedTimeZone zone("EET-2");  // the local date is already 6 March
    GameModelRuntime rt;
    rt.setEpochMillis(LATE_ON_5_MARCH_2024);
    auto model = std::make_shared<SmallModel>();
    rt.runFrames(1);
    EXPECT_EQ(model->startDate, "20240305");
    EXPECT_EQ(model->showHelp, std::vector<bool>(14, true));

    ASSERT_TRUE(rt.manager().saveModel(*model));
    // Parsing and dumping the expected text drops its line breaks, and comparing strings rather
    // than objects makes the key order count.
    EXPECT_EQ(stored().dump(), StoreData::parse(FRESH_STORE).dump());  // keys in this order
}

TEST(Model, ProgressComesBackAfterARestartAndSavesAgainUnchanged) {
    GameModelRuntime rt;
    {
        // The first model lives in its own scope, so it is gone before the restart and the second
        // one has to get its values from the file.
        auto model = std::make_shared<SmallModel>();
        rt.runFrames(1);
        model->rateShowed = true;
        model->setMuteSounds(true);
        model->locale = "ru";
        model->showHelp[3] = false;
        model->fish->everCompleted->setValue(true);
        model->fish->bestScore->setValue(42);
        model->ball->locked->setValue(false);
        ASSERT_TRUE(rt.manager().saveModel(*model));
    }
    const std::string saved = stored().dump();
    GameModelRuntime::restartStores();

    auto model = std::make_shared<SmallModel>();
    rt.runFrames(1);
    EXPECT_TRUE(model->rateShowed);
    EXPECT_TRUE(model->muteSounds());
    EXPECT_FALSE(model->muteMusic());
    EXPECT_EQ(model->locale, "ru");
    EXPECT_FALSE(model->showHelp[3]);
    EXPECT_TRUE(model->showHelp[4]);
    EXPECT_TRUE(model->fish->everCompleted->value());
    EXPECT_EQ(model->fish->bestScore->value(), 42u);
    EXPECT_FALSE(model->ball->locked->value());
    // The totals are not set above; they are rebuilt from the level scores, 42 for levelFish and 0
    // for the others.
    EXPECT_EQ(model->one->totalScore->value(), 42u);
    EXPECT_EQ(model->totalScore->value(), 42u);
    ASSERT_TRUE(rt.manager().saveModel(*model));
    // Loading and saving without a change must give the same text, so repeated restarts cannot
    // make the store drift.
    EXPECT_EQ(stored().dump(), saved);
}

TEST(Model, AStoreOfAnOlderVersionReadsWhatItLacksAsDefaults) {
    GameModelRuntime rt;
    rt.setEpochMillis(LATE_ON_5_MARCH_2024);
    // Keys are missing at the top, in the room and in the level. What is there is taken, and the
    // missing start date becomes today's from the clock set above.
    auto model = loadedFrom(rt, R"({"rateShowed": true, "showHelp0": false,
                                    "roomOne": {"levelFish": {"bestScore": 12}}})");
    EXPECT_TRUE(model->rateShowed);
    EXPECT_FALSE(model->muteSounds());
    EXPECT_EQ(model->locale, std::nullopt);
    EXPECT_EQ(model->startDate, "20240305");
    EXPECT_FALSE(model->showHelp[0]);
    EXPECT_TRUE(model->showHelp[13]);
    EXPECT_FALSE(model->fish->everCompleted->value());
    EXPECT_EQ(model->fish->bestScore->value(), 12u);
    EXPECT_EQ(model->totalScore->value(), 12u);
}

TEST(Model, DamagedValuesAreLoggedAndLeaveWhatThePlayerHas) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    // 4294967296 is 2^32, one more than an unsigned 32-bit score can hold. Cut to 32 bits it would
    // become 0, the same as the default, so the log line is what tells the two apart.
    const Case cases[] = {
        {"a flag of the wrong type", R"({"rateShowed": "yes"})", "rateShowed"},
        {"a negative score", R"({"roomOne": {"levelFish": {"bestScore": -3}}})", "bestScore"},
        {"a fractional score", R"({"roomOne": {"levelFish": {"bestScore": 2.5}}})", "bestScore"},
        {"a score past 32 bits", R"({"roomOne": {"levelFish": {"bestScore": 4294967296}}})", "bestScore"},
        {"a lock of the wrong type", R"({"roomOne": {"locked": "no", "levelBall": {"locked": 0}}})",
         "locked"},
        {"a hint flag of the wrong type", R"({"showHelp5": 1})", "showHelp5"},
        {"a room that is no object", R"({"roomTwo": 5})", "Stored object roomTwo is not an object"},
        {"a level that is no object", R"({"roomOne": {"levelBall": [1]}})",
         "Stored object roomOne/levelBall is not an object"},
        {"a start date that is not eight digits", R"({"startDate": "2024-3-5"})",
         "Stored start date 2024-3-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModelRuntime rt;
        rt.setEpochMillis(LATE_ON_5_MARCH_2024);
        // The capture starts before the load so that its messages are caught. All cases share the
        // checks below: a bad value must leave its own field at the default and must not disturb
        // the others.
        support::LogCapture log;
        auto model = loadedFrom(rt, c.json);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_FALSE(model->rateShowed);
        EXPECT_EQ(model->fish->bestScore->value(), 0u);
        EXPECT_FALSE(model->one->locked->value());
        EXPECT_TRUE(model->ball->locked->value());
        EXPECT_TRUE(model->two->locked->value());
        EXPECT_TRUE(model->showHelp[5]);
        EXPECT_EQ(model->startDate, "20240305");
    }
}

TEST(Model, ARoomOrLevelStoredWithoutALockKeepsItsDeclaredLock) {
    GameModelRuntime rt;
    // everCompleted alone does not open levelBall, because the lock has its own key. Falling back
    // on the declared lock rather than a fixed value keeps roomOne open and roomTwo closed, though
    // neither stores one.
    auto model = loadedFrom(rt, R"({"roomTwo": {}, "roomOne": {"levelBall": {"everCompleted": true}}})");
    EXPECT_TRUE(model->two->locked->value());
    EXPECT_TRUE(model->ball->locked->value());
    EXPECT_TRUE(model->ball->everCompleted->value());
    EXPECT_FALSE(model->one->locked->value());
}

TEST(Model, KeysTheGameDoesNotKnowSurviveASave) {
    GameModelRuntime rt;
    // Unknown keys sit in four places: at the top, inside a room, as a whole level and inside a
    // known level. A save has to merge into what is stored; replacing the objects would lose them.
    auto model = loadedFrom(rt, R"({"fromAnotherVersion": [1, 2],
        "roomOne": {"legacy": "kept", "levelGone": {"bestScore": 7}, "levelFish": {"stars": 3}}})");
    ASSERT_TRUE(rt.manager().saveModel(*model));
    EXPECT_EQ(stored()["fromAnotherVersion"], StoreData::parse("[1, 2]"));
    EXPECT_EQ(stored()["roomOne"]["legacy"], "kept");
    EXPECT_EQ(stored()["roomOne"]["levelGone"]["bestScore"], 7);
    EXPECT_EQ(stored()["roomOne"]["levelFish"]["stars"], 3);
    // The game's own keys are written beside the unknown one in the same object.
    EXPECT_EQ(stored()["roomOne"]["levelFish"]["bestScore"], 0);
    EXPECT_EQ(model->one->totalScore->value(), 0u);  // a level the game no longer has counts for nothing
}

TEST(Model, TheTotalScoreIsTheSumOfTheStoredBestScoresWhateverWasStoredForIt) {
    GameModelRuntime rt;
    auto model = loadedFrom(rt, R"({"totalScore": 999, "roomOne": {"levelFish": {"bestScore": 10}},
                                    "roomTwo": {"levelDuck": {"bestScore": 5}}})");
    EXPECT_EQ(model->one->totalScore->value(), 10u);
    EXPECT_EQ(model->two->totalScore->value(), 5u);
    EXPECT_EQ(model->totalScore->value(), 15u);

    // Totals follow later changes too: levelBall brings roomOne to 10 + 20 = 30, and roomTwo's 5
    // makes 35. The stored 999 plays no part.
    model->ball->bestScore->setValue(20);
    EXPECT_EQ(model->totalScore->value(), 35u);
}

TEST(Model, AnUnreadableStoreFileStartsAFreshGameAndTheNextSaveIsGood) {
    GameModelRuntime rt;
    // The path is taken first, then the store is restarted before the file is written, so the next
    // access reads the damaged file and not data already in memory.
    const auto file = GameModelRuntime::store()->file();
    GameModelRuntime::restartStores();
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the cut-off JSON is in the file
    // before the model loads.
    std::ofstream(file) << "{\"rateShowed\": tru";
    support::LogCapture log;
    auto model = std::make_shared<SmallModel>();
    rt.runFrames(1);
    EXPECT_FALSE(model->rateShowed);
    EXPECT_TRUE(model->ball->locked->value());

    model->rateShowed = true;
    ASSERT_TRUE(rt.manager().saveModel(*model));
    // Without this restart the check would see the data in memory, not what the save put in the
    // file.
    GameModelRuntime::restartStores();
    EXPECT_EQ(stored()["rateShowed"], true);
}

TEST(Model, ASaveBeforeTheFirstLoadNeverOverwritesStoredProgress) {
    GameModelRuntime rt;
    stored() = StoreData::parse(R"({"roomOne": {"levelBall": {"locked": false, "bestScore": 30}}})");
    auto model = std::make_shared<SmallModel>();
    // A model that has not loaded holds its defaults, a score of 0 and a closed lock, and would
    // write them over the stored 30 and open lock. Saving therefore loads first, which is why the
    // model holds 30 right afterwards.
    ASSERT_TRUE(rt.manager().saveModel(*model));  // before the frame of its first load
    EXPECT_EQ(stored()["roomOne"]["levelBall"]["bestScore"], 30);
    EXPECT_EQ(stored()["roomOne"]["levelBall"]["locked"], false);
    EXPECT_EQ(model->ball->bestScore->value(), 30u);
    rt.runFrames(1);  // and the pending load does not run again over newer values
    EXPECT_EQ(model->ball->bestScore->value(), 30u);
}

TEST(Model, AProcessKilledBetweenTwoSavesKeepsTheEarlierCompleteFile) {
    GameModelRuntime rt;
    {
        auto model = std::make_shared<SmallModel>();
        rt.runFrames(1);
        model->fish->bestScore->setValue(25);
        ASSERT_TRUE(rt.manager().saveModel(*model));

        model->fish->bestScore->setValue(40);
        model->ball->locked->setValue(false);
        platform::runtime::AtomicFile::failRenamesForTests(true);  // dies before the new file is in place
        support::LogCapture log;
        EXPECT_FALSE(rt.manager().saveModel(*model));
        // The switch is static and outlives this scope, so it has to go off again or later saves
        // would fail too.
        platform::runtime::AtomicFile::failRenamesForTests(false);
    }
    GameModelRuntime::restartStores();
    auto model = std::make_shared<SmallModel>();
    rt.runFrames(1);
    // Score and lock both changed after the good save, so finding both at their earlier values
    // shows that the file is whole and not a mix of two saves.
    EXPECT_EQ(model->fish->bestScore->value(), 25u);
    EXPECT_TRUE(model->ball->locked->value());
}

TEST(Model, AskedEveryArrivalAtTheMenuItWantsAnInterstitialEverySecondTime) {
    GameModelRuntime rt;
    for (int process = 0; process < 2; ++process) {
        auto model = std::make_shared<SmallModel>();
        std::vector<bool> reads;
        // Asking changes the answer: the calls give false, true, false, true. A caller should ask
        // once per arrival, since a second look uses up a turn.
        for (int i = 0; i < 4; ++i) reads.push_back(model->interstitialToShowOnMenu());
        EXPECT_EQ(reads, (std::vector<bool>{false, true, false, true}));
    }
}

TEST(Model, TheNextRoomOpensOnceEveryOtherPlayableLevelIsCompletedAndIsSavedAtOnce) {
    struct Case {
        const char* name;
        bool fishCompleted, ballCompleted;
        bool withPlaceholderLevel;  // a "levelMore" card in the first room
        bool opens;
    };
    const Case cases[] = {
        {"every toy level completed (the advert level never is)", true, true, false, true},
        {"one level not completed", true, false, false, false},
        {"a placeholder level counts as a level to complete", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModelRuntime rt;
        auto model = std::make_shared<SmallModel>();
        if (c.withPlaceholderLevel) model->one->setMarkupLevels({std::make_shared<Level>("levelMore")});
        rt.runFrames(1);
        // Set after the load frame, so the first load cannot run over these values.
        model->fish->everCompleted->setValue(c.fishCompleted);
        model->ball->everCompleted->setValue(c.ballCompleted);

        EXPECT_EQ(model->unlockNextGameRoom(), model->two);  // returned either way
        EXPECT_EQ(model->two->locked->value(), !c.opens);
        // A new runtime's store has no roomTwo until something saves, so the key shows whether
        // unlockNextGameRoom saved by itself.
        EXPECT_EQ(stored().contains("roomTwo"), c.opens);  // saved only when it opened
        if (c.opens) {
            EXPECT_EQ(stored()["roomTwo"]["locked"], false);
            // moreRooms is still locked, but it is not a playable room, so null comes back instead
            // of it.
            EXPECT_EQ(model->unlockNextGameRoom(), nullptr);  // no locked playable room is left
        }
    }
}

TEST(Model, AStoredLanguageIsSelectedAtLoadWhenItIsOneOfTheGames) {
    struct Case {
        const char* name;
        const char* json;
        const char* current;  // the selected table afterwards
        // Null and empty differ: nullopt means there is no usable choice, while an empty string is
        // kept as stored. Both leave the current table selected.
        std::optional<std::string> locale;
        const char* logged;
    };
    const Case cases[] = {
        {"a stored language", R"({"locale": "ru"})", "ru", "ru", nullptr},
        {"never chosen", R"({"locale": null})", "en", std::nullopt, nullptr},
        {"an empty choice", R"({"locale": ""})", "en", "", nullptr},
        {"a language the game has no table for", R"({"locale": "de"})", "en", std::nullopt,
         "Stored locale de is not one of the game's languages"},
        {"a value of the wrong type", R"({"locale": 7})", "en", std::nullopt,
         "Stored locale is of the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModelRuntime rt;
        auto locales = gaming::locale::LocaleManager::getInstance();
        // The locale manager is shared by the cases, so each starts from "en"; otherwise "ru" from
        // the first case would carry over into the next.
        locales->setLocale("en");
        rt.rt().advance(0);  // the table is read
        support::LogCapture log;
        auto model = loadedFrom(rt, c.json);
        // A table asked for during the load is read in this step, so the bundle can be compared
        // afterwards.
        rt.rt().advance(0);
        ASSERT_NE(locales->currentBundle(), nullptr);
        EXPECT_EQ(locales->currentBundle()->locale(), c.current);
        EXPECT_EQ(model->locale, c.locale);
        // Checks both ways: a good or absent choice must log no error, and a bad one must.
        EXPECT_EQ(log.contains("ERROR"), c.logged != nullptr) << log.text();
        EXPECT_TRUE(!c.logged || log.contains(c.logged)) << log.text();
    }
}

TEST(Model, TheMuteSettersApplyTheVolumesOnEveryAssignmentAndEveryLoad) {
    GameModelRuntime rt;
    auto model = std::make_shared<SmallModel>();
    model->setMuteSounds(true);
    EXPECT_EQ(rt.mixer().sfxVolume(), 0);
    model->setMuteMusic(true);
    // Sound effects go silent at once, but music fades as the juggler advances: half volume after
    // 0.5 s and silence after 1 s.
    rt.advanceJuggler(0.5);
    EXPECT_DOUBLE_EQ(rt.mixer().musicVolume(), 0.5);
    rt.advanceJuggler(0.5);
    EXPECT_EQ(rt.mixer().musicVolume(), 0);

    // An unchanged flag applies its volume again, as each load and wake-up does.
    rt.mixer().setSfxVolume(1);
    model->setMuteSounds(true);
    EXPECT_EQ(rt.mixer().sfxVolume(), 0);
    rt.mixer().setMusicVolume(1);
    StoreData data = StoreData::parse(R"({"muteMusic": true, "muteSounds": false})");
    // The data turns sounds back on, which takes the effects from 0 to 1. Its music flag is the
    // same as before, yet it still starts a new fade from the volume of 1 set above.
    model->wakeUp(data);
    EXPECT_EQ(rt.mixer().sfxVolume(), 1);
    rt.advanceJuggler(1);
    EXPECT_EQ(rt.mixer().musicVolume(), 0);
}

}  // namespace
}  // namespace corvath::games::brambletap::model
