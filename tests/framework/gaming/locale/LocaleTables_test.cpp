// The packaged locale tables, as the game registers them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/locale/LocaleBundle.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Xml.h"
#include "support/LogCapture.h"

namespace corvath::gaming::locale {
namespace {

const char* const kCodes[] = {"en", "ru", "ua"};

// Returns the keys of a packaged table in document order, duplicates kept, by parsing the file
// directly rather than through LocaleBundle. An unreadable file fails the calling test and yields
// an empty list.
std::vector<std::string> keysInOrder(const std::string& path) {
    const auto read = platform::runtime::Files::readNow(path);
    EXPECT_TRUE(read.bytes) << read.error;
    // EXPECT_TRUE does not stop the test, so this return keeps missing bytes from being
    // dereferenced below.
    if (!read.bytes) return {};
    const auto xml = platform::runtime::parseXml(std::string(read.bytes->begin(), read.bytes->end()));
    EXPECT_TRUE(xml) << xml.error;
    std::vector<std::string> keys;
    for (const auto& str : xml.root().children("str")) keys.emplace_back(str.attribute("key").value());
    return keys;
}

TEST(LocaleTables, AllThreeHoldTheSameTwentyFiveKeysInTheSameOrder) {
    std::vector<std::string> expected = {"exit",       "rate",      "game_time",       "total_score",
                                         "loading",    "more_room", "level_completed", "level_failed",
                                         "best_score", "to_unlock", "credits"};
    // Adds help0 to help13: the 11 named keys plus these 14 make the 25.
    for (int i = 0; i < 14; ++i) expected.push_back("help" + std::to_string(i));
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        // Comparing whole vectors catches a missing, extra, repeated or moved key.
        EXPECT_EQ(keysInOrder(std::string("locale/") + code + ".xml"), expected);
    }
}

TEST(LocaleTables, EachLoadsAndResolvesEveryKeyWithNineLinesOfCredits) {
    test::GamingRuntime rt;
    support::LogCapture log;
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        LocaleBundle bundle(code, std::string("locale/") + code + ".xml");
        // load() only starts the read; advance(0) then delivers it without moving time.
        bundle.load();
        rt.rt().advance(0);
        // Fatal, since the checks below mean nothing on a bundle without its table. It ends the
        // whole test, so later codes are then not tried.
        ASSERT_TRUE(bundle.isLoaded());
        for (const auto& key : keysInOrder(bundle.path())) {
            const std::string shown = bundle.localize("${" + key + "}");
            // A key that does not resolve is shown unchanged, so "${exit}" would still contain the
            // "${" searched for here.
            EXPECT_EQ(shown.find("${"), std::string::npos) << key;
        }
        const std::string credits = bundle.localize("${credits}");
        // Nine lines are joined by eight line breaks; one more after the last line would make nine
        // and fail.
        EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 8) << credits;
        EXPECT_NE(credits.find("The Bramble Tap team"), std::string::npos);
    }
    // Covers the loads of all three codes: a single captured line is enough to fail.
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

// The English texts players see, exactly as written (misspellings included).
TEST(LocaleTables, TheEnglishTextsAreExactlyTheGamesTexts) {
    test::GamingRuntime rt;
    LocaleBundle en("en", "locale/en.xml");
    en.load();
    rt.rt().advance(0);
    // Holds 24 of the 25 keys; credits is left to the test above, which checks its line count and
    // a phrase in it.
    const std::map<std::string, std::string> texts = {
        {"exit", "Are you sure you want to quit?"},
        {"rate",
         "Press (V) button and rate our game now. You can provide feedback later by pressing (X) button."},
        {"game_time", "Time"},
        {"total_score", "Your score"},
        {"loading", "Loading"},
        {"more_room", "MORE rooms coming soon!"},
        {"level_completed", "Level Completed!"},
        {"level_failed", "Level Failed!"},
        {"best_score", "Best Score"},
        {"to_unlock", "to unlock"},
        {"help0", "Tap on paper box to open it"},
        {"help1", "Tap on pazzle to collect"},
        {"help2", "Tap twice on wooden box to open it"},
        {"help3", "Tap five times on steal box to open it"},
        {"help4", "Tap ones to unfreeze"},
        {"help5", "Move TNT over other boxes to blow them"},
        {"help6", "Try to catch energy box"},
        {"help7", "Tap while energy shield is disabled"},
        {"help8", "Try to catch shadow box"},
        {"help9", "Tap to get extra time"},
        {"help10", "Do not tap or you loose time"},
        {"help11", "Tap to slow dawn all boxes"},
        {"help12", "Tap to get laser that will help you"},
        {"help13", "Tap to get tractor beam that will help you"},
    };
    // Goes in map order, where help10 comes before help2; the key is printed to show which text
    // differs.
    for (const auto& [key, text] : texts) EXPECT_EQ(en.localize("${" + key + "}"), text) << key;
}

}  // namespace
}  // namespace corvath::gaming::locale
