// Shared main of every test program: headless SDL drivers, UTC, and a private
// storage folder per process, so tests never touch the user's data or a screen.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestPaths.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("PLATFORM_ASSET_ROOT", support::assetRoot().c_str(), 0);
    setenv("PLATFORM_STORAGE_DIR", support::processTempDir().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(support::processTempDir(), ec);
    return rc;
}
