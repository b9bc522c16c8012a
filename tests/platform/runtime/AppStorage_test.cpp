/*
 * Exercises named files kept under a runtime's storage directory, from writing through reading
 * back to refusal and failure. Each test first creates a HeadlessRuntime, which supplies the
 * directory, then calls the static AppStorage functions. Writes report by string: empty means
 * success, anything else is the error text.
 */
#include "platform/runtime/AppStorage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/AtomicFile.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using namespace platform::runtime;

TEST(AppStorage, AWrittenFileSurvivesARestart) {
    const auto dir = support::makeTempDir("app");
    {
        // This scope ends the first runtime before another starts on the same directory, so the
        // checks after it show what outlived the runtime.
        support::HeadlessRuntime rt({.storageDir = dir});
        EXPECT_FALSE(AppStorage::exists("sounds/click_sound"));
        EXPECT_EQ(AppStorage::writeAll("sounds/click_sound", Bytes{1, 2, 3}), "");
    }
    support::HeadlessRuntime again({.storageDir = dir});
    EXPECT_TRUE(AppStorage::exists("sounds/click_sound"));
    EXPECT_EQ(AppStorage::readAll("sounds/click_sound"), (Bytes{1, 2, 3}));
    EXPECT_EQ(AppStorage::nativePath("sounds/click_sound"),
              (std::filesystem::path(dir) / "sounds/click_sound").string());
    // The write goes through a ".tmp" sibling that is renamed into place, so a completed write
    // leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(AppStorage::nativePath("sounds/click_sound") + ".tmp"));
}

TEST(AppStorage, RefusesSegmentsOutsideTheSafeSet) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    for (const char* bad : {"", "../x", "a/../b", "a//b", "/abs", "a/.", "com.game::Sound", "a b", "x\\y"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(AppStorage::nativePath(bad), "");
        EXPECT_FALSE(AppStorage::exists(bad));
        EXPECT_FALSE(AppStorage::readAll(bad));
        EXPECT_NE(AppStorage::writeAll(bad, Bytes{1}), "");
    }
    EXPECT_TRUE(log.contains("refused storage path"));
}

TEST(AppStorage, AFailedWriteReportsAndKeepsThePreviousFile) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    ASSERT_EQ(AppStorage::writeAll("data.bin", Bytes{1}), "");
    // The switch is static and outlives this test's runtime, so it is cleared right after the one
    // write meant to fail.
    AtomicFile::failRenamesForTests(true);
    const auto error = AppStorage::writeAll("data.bin", Bytes{2, 2});
    AtomicFile::failRenamesForTests(false);
    EXPECT_NE(error.find("Cannot rename"), std::string::npos) << error;
    EXPECT_EQ(AppStorage::readAll("data.bin"), (Bytes{1}));
    EXPECT_TRUE(log.contains("Cannot rename"));
}
