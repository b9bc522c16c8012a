/*
 * Checks a locale bundle that reads a string table from an XML file and replaces ${key} tokens in
 * text. load starts the read, and the strings arrive when world.settle() lets it finish, so each
 * test settles before it expects translated text. Until then, and after unload, localize returns
 * its input unchanged. A new load, an unload or the bundle's destruction drops a read still under
 * way together with its callbacks. Failures are logged and passed to the error callback.
 */
#include "framework/gaming/locale/LocaleBundle.h"

#include <gtest/gtest.h>

#include "framework/gaming/locale/LocaleWorld.h"
#include "support/LogCapture.h"

namespace corvath::gaming::locale {
namespace {

using test::LocaleWorld;

class LocaleBundleTest : public ::testing::Test {
protected:
    LocaleWorld world;
    support::LogCapture log;
};

TEST_F(LocaleBundleTest, ResolvesEveryTokenWhoseKeyHasAValueAndLeavesTheOthers) {
    // The table holds the awkward cases on purpose: a repeated key, an empty value, a value that
    // looks like a token and an element of another name. The line break is written as a character
    // reference because XML turns a raw one inside an attribute into a space.
    world.write("locale/en.xml",
                "<?xml version=\"1.0\"?><table>"
                "<str key=\"game_time\" value=\"Time\"/>"
                "<str key=\"best_score\" value=\"Best\"/><str key=\"best_score\" value=\"Best Score\"/>"
                "<str key=\"to_unlock\" value=\"to unlock\"/>"
                "<str key=\"empty\" value=\"\"/>"
                "<str key=\"nested\" value=\"see ${game_time}\"/>"
                "<str key=\"lines\" value=\"one&#10;two\"/>"
                "<note key=\"exit\" value=\"not a string\"/>"
                "</table>");
    LocaleBundle en("en", "locale/en.xml");
    en.load();
    world.settle();
    ASSERT_TRUE(en.isLoaded());
    struct Case {
        const char* text;
        const char* shown;
    };
    // A token without a usable string stays as written, and an empty value counts as none. In the
    // row with two openings the key is read as "a${game_time", which the table lacks, so the inner
    // token is not resolved either.
    const Case cases[] = {
        {"${game_time}: ", "Time: "},
        {"${best_score} ${to_unlock}", "Best Score to unlock"},  // the later duplicate wins
        {"${nokey}", "${nokey}"},
        {"${empty}", "${empty}"},
        {"${nested}", "see ${game_time}"},  // an inserted value is not searched again
        {"${lines}", "one\ntwo"},
        {"${exit}", "${exit}"},  // only `str` elements count
        {"no tokens", "no tokens"},
        {"}${game_time}{", "}Time{"},
        {"${game_time", "${game_time"},
        {"${}", "${}"},
        {"${a${game_time}", "${a${game_time}"},  // the key runs to the first "}"
        {"${game_time}${game_time}", "TimeTime"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(en.localize(c.text), c.shown);
    }
}

TEST_F(LocaleBundleTest, AnUnknownKeyIsLoggedOncePerKey) {
    world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}}));
    LocaleBundle en("en", "locale/en.xml");
    EXPECT_EQ(en.localize("${nokey}"), "${nokey}");  // unloaded: unchanged, nothing logged
    en.load();
    EXPECT_EQ(en.localize("${nokey}"), "${nokey}");  // still being read: nothing logged
    world.settle();
    // The two calls meet nokey three times and other once, yet each key is logged a single time.
    // The bundle therefore has to remember which keys it has reported, across calls as well as
    // within one text.
    en.localize("${nokey} ${nokey}");
    en.localize("${nokey} ${other}");
    EXPECT_EQ(log.count("Locale en has no string for the key nokey"), 1u) << log.text();
    EXPECT_EQ(log.count("Locale en has no string for the key other"), 1u) << log.text();
}

TEST_F(LocaleBundleTest, LoadingCompletesOnALaterTurnAndUnloadDropsTheStringsOrTheRead) {
    world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}}));
    LocaleBundle en("en", "locale/en.xml");
    int loaded = 0;
    en.load([&](LocaleBundle& b) {
        ++loaded;
        EXPECT_EQ(&b, &en);
    });
    // The callback must not run inside load, even when the file exists, so callers can finish
    // their own setup first.
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(en.localize("${exit}"), "${exit}");
    world.settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(en.localize("${exit}"), "Quit?");

    en.unload();
    EXPECT_FALSE(en.isLoaded());
    EXPECT_EQ(en.localize("${exit}"), "${exit}");

    // The count stands at 1 here. unload drops this load and the last load replaces the one adding
    // 10, so 100 is all that is added and the total is 101. Each step has its own size, so a wrong
    // total shows which callback ran.
    en.load([&](LocaleBundle&) { ++loaded; });
    en.unload();  // before the file arrived
    en.load([&](LocaleBundle&) { loaded += 10; });
    en.load([&](LocaleBundle&) { loaded += 100; });  // the earlier read is dropped
    world.settle();
    EXPECT_EQ(loaded, 101);
    // The locale property holds the name given to the constructor.
    EXPECT_EQ(en.getProperty("locale")->text(), "en");
}

TEST_F(LocaleBundleTest, ATableThatCannotBeReadOrParsedIsLoggedAndLeavesTheBundleUnloaded) {
    // The str element is never closed, so the closing strings tag does not match and the parser
    // has to reject the whole table.
    world.write("locale/broken.xml", "<strings><str key=\"exit\" value=\"Quit?\"></strings>");
    struct Case {
        const char* path;
        const char* logged;
    };
    // Three ways to fail: a file that does not exist, one that does not parse, and a path whose
    // ".." steps climb out of the root and is refused.
    const Case cases[] = {{"locale/missing.xml", "could not be read (File not found: locale/missing.xml)"},
                          {"locale/broken.xml", "is not well-formed XML"},
                          {"locale/../../outside.xml", "could not be read (Refused path"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The capture lasts for the whole test, so it is emptied to keep one case from passing on
        // the messages of another.
        log.clear();
        LocaleBundle bad("xx", c.path);
        bool succeeded = false;
        std::string reason;
        // Exactly one of the two callbacks should run. The reason is searched for a fragment, so
        // the text around it may vary.
        bad.load([&](LocaleBundle&) { succeeded = true; },
                 [&](LocaleBundle&, const std::string& r) { reason = r; });
        world.settle();
        EXPECT_FALSE(succeeded);
        EXPECT_NE(reason.find(c.logged), std::string::npos) << reason;
        EXPECT_TRUE(log.contains(std::string("Locale table ") + c.path + " of locale xx is not used"))
            << log.text();
        EXPECT_FALSE(bad.isLoaded());
        EXPECT_EQ(bad.localize("${exit}"), "${exit}");
    }
}

TEST_F(LocaleBundleTest, ABundleDestroyedWhileItsTableIsReadHearsNothing) {
    world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}}));
    bool called = false;
    {
        // The inner scope destroys the bundle while its read is still pending. The flag lives
        // outside, so the test can see whether the read, once settled, still called back.
        LocaleBundle en("en", "locale/en.xml");
        en.load([&](LocaleBundle&) { called = true; });
    }
    world.settle();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace corvath::gaming::locale
