/*
 * Exercises locale switching against table files on disk, following a request from setLocale
 * through the read to the listeners. The fixture registers four bundles and binds a listener that
 * records each bundle it is told of. setLocale only starts a read and settle() lets it arrive, so
 * select() does both, while tests about the time in between call setLocale on its own. take()
 * empties the record, so a later expectation sees just the changes made since.
 */
#include "framework/gaming/locale/LocaleManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/gaming/locale/LocaleWorld.h"
#include "support/LogCapture.h"

namespace corvath::gaming::locale {
namespace {

using test::LocaleWorld;

class LocaleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}, {"game_time", "Time"}}));
        world.write("locale/ru.xml", LocaleWorld::table({{"exit", "Выйти?"}, {"game_time", "Время"}}));
        world.write("locale/ua.xml", LocaleWorld::table({{"exit", "Вийти?"}, {"game_time", "Час"}}));
        // Cut off inside the tag, so the file exists and its bytes can be read, but it does not
        // parse.
        world.write("locale/xx.xml", "<strings><str key=\"exit\"");
        en = world.registerBundle("en");
        ru = world.registerBundle("ru");
        ua = world.registerBundle("ua");
        xx = world.registerBundle("xx");
        locales = world.manager();
        // Nothing is current yet, so binding tells the listener nothing and told starts out empty.
        id =
            locales->bind([this](binding::BindingEvent& e) { told.push_back(e.value().as<LocaleBundle>()); });
    }
    // The listener captures this, so it has to be unbound before the fixture goes away.
    void TearDown() override { locales->unbind(id); }

    // Selects a locale and lets its table arrive.
    void select(const std::string& code) {
        locales->setLocale(code);
        world.settle();
    }
    std::vector<std::shared_ptr<LocaleBundle>> take() { return std::exchange(told, {}); }

    // Being first, it is built before and destroyed after the members below, so the runtime
    // outlasts the log capture and the bundle pointers.
    LocaleWorld world;
    support::LogCapture log;
    std::shared_ptr<LocaleBundle> en, ru, ua, xx;
    std::shared_ptr<LocaleManager> locales;
    ListenerId id;
    std::vector<std::shared_ptr<LocaleBundle>> told;
};

TEST_F(LocaleManagerTest, ATableBecomesCurrentWhenItArrivesAndListenersAreToldOnce) {
    EXPECT_EQ(LocaleManager::getInstance(), locales);
    EXPECT_EQ(locales->localize("${exit}"), "${exit}");  // nothing current: unchanged

    locales->setLocale("en");
    EXPECT_EQ(locales->currentBundle(), nullptr);
    EXPECT_EQ(locales->loadingBundle(), en);
    world.settle();
    EXPECT_EQ(locales->currentBundle(), en);
    EXPECT_EQ(locales->localize("${game_time}: 45:0"), "Time: 45:0");
    EXPECT_EQ(take(), (std::vector{en}));

    std::vector<std::shared_ptr<LocaleBundle>> late;
    auto lateId =
        locales->bind([&](binding::BindingEvent& e) { late.push_back(e.value().as<LocaleBundle>()); });
    EXPECT_EQ(late, (std::vector{en}));  // told at once while a bundle is current
    // The listener holds a reference to the local vector, so it must go before the test returns.
    locales->unbind(lateId);
}

TEST_F(LocaleManagerTest, SelectingTheCurrentLocaleDoesNothing) {
    select("en");
    take();
    select("en");
    EXPECT_TRUE(take().empty());
    // Asking again for the current code leaves no read under way and does not drop the loaded
    // table.
    EXPECT_EQ(locales->loadingBundle(), nullptr);
    EXPECT_TRUE(en->isLoaded());
}

TEST_F(LocaleManagerTest, UntilTheNewTableArrivesThePreviousOneStaysCurrentWithItsStrings) {
    select("en");
    take();
    locales->setLocale("ru");
    EXPECT_EQ(locales->currentBundle(), en);
    EXPECT_EQ(locales->localize("${exit}"), "Quit?");
    world.settle();
    EXPECT_EQ(take(), (std::vector{ru}));
    EXPECT_EQ(locales->localize("${exit}"), "Выйти?");
    EXPECT_FALSE(en->isLoaded());  // the previous table is dropped once replaced
}

TEST_F(LocaleManagerTest, TheLocaleRequestedLastWinsWhateverOrderTheTablesArriveIn) {
    select("en");
    take();
    locales->setLocale("ru");
    locales->setLocale("ua");
    world.settle();
    // ru was overtaken before it arrived: listeners never hear of it and its table is not kept.
    EXPECT_EQ(take(), (std::vector{ua}));
    EXPECT_FALSE(ru->isLoaded());

    locales->setLocale("ru");
    locales->setLocale("ua");  // back to the current one before ru arrived
    world.settle();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(locales->currentBundle(), ua);
    EXPECT_EQ(locales->localize("${exit}"), "Вийти?");

    select("ru");  // asked for again: read again
    EXPECT_EQ(take(), (std::vector{ru}));
}

TEST_F(LocaleManagerTest, ATableThatCannotBeReadIsLoggedAndTheCurrentOneStaysUntilAskedAgain) {
    world.registerBundle("de");  // its file does not exist
    select("en");
    take();
    for (const char* bad : {"xx", "de"}) {
        SCOPED_TRACE(bad);
        log.clear();
        select(bad);
        EXPECT_TRUE(log.contains(std::string("Locale table locale/") + bad + ".xml of locale " + bad))
            << log.text();
        EXPECT_EQ(locales->currentBundle(), en);
        EXPECT_EQ(locales->localize("${exit}"), "Quit?");
        EXPECT_EQ(locales->loadingBundle(), nullptr);
        // Cleared so that the message checked below can come only from the second attempt.
        log.clear();
        select(bad);  // retried, not ignored
        EXPECT_TRUE(log.contains("is not used")) << log.text();
    }
    EXPECT_TRUE(take().empty());
}

TEST_F(LocaleManagerTest, AnUnregisteredLocaleLeavesNoTableCurrentAndTextsShowTheirKeys) {
    select("en");
    take();
    select("fr");
    EXPECT_TRUE(log.contains("Locale fr is not registered")) << log.text();
    // Ending up without a table is a change too: listeners get one event holding a null bundle.
    EXPECT_EQ(take(), (std::vector<std::shared_ptr<LocaleBundle>>{nullptr}));
    EXPECT_EQ(locales->localize("${exit}"), "${exit}");
    EXPECT_FALSE(en->isLoaded());
    select("en");
    EXPECT_EQ(take(), (std::vector{en}));
}

TEST_F(LocaleManagerTest, RegisteringACodeAgainReplacesItsBundle) {
    world.write("locale/en2.xml", LocaleWorld::table({{"exit", "Leave?"}}));
    auto replacement = std::make_shared<LocaleBundle>("en", "locale/en2.xml");
    // The fixture has already registered a bundle as en; this one takes over the code, so
    // selecting en no longer leads to the fixture's bundle.
    locales->register_(replacement);
    select("en");
    EXPECT_EQ(locales->currentBundle(), replacement);
    EXPECT_EQ(locales->localize("${exit}"), "Leave?");
}

TEST_F(LocaleManagerTest, AListenerMayAskForAnotherLocaleWhileBeingTold) {
    auto switchBack = locales->bind([this](binding::BindingEvent& e) {
        // Runs inside the settle() that delivers ru, so en is requested while listeners are still
        // being told. The earlier arrival of en does not match and passes through.
        if (e.value().as<LocaleBundle>() == ru) locales->setLocale("en");
    });
    select("en");
    select("ru");
    // Lets a read started from inside the listener arrive, since select("ru") settled only once.
    world.settle();
    EXPECT_EQ(locales->currentBundle(), en);
    EXPECT_EQ(locales->localize("${exit}"), "Quit?");
    locales->unbind(switchBack);
}

}  // namespace
}  // namespace corvath::gaming::locale
