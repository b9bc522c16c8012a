/*
 * Supplies the asset and fixture roots, set at build time through macros, and temporary folders
 * for the running process.
 */
#include "support/TestPaths.h"

#include <unistd.h>
#include <filesystem>

namespace support {

std::string assetRoot() {
    return BT_TEST_ASSET_ROOT;
}

std::string fixtureRoot() {
    return BT_TEST_FIXTURE_ROOT;
}

std::string processTempDir() {
    // Built once, on the first call; the process id in the name keeps test programs running at the
    // same time apart.
    static const std::string dir = [] {
        auto base = std::filesystem::temp_directory_path() / ("bt-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
        return base.string();
    }();
    return dir;
}

std::string makeTempDir(const std::string& hint) {
    static int counter = 0;
    auto dir = std::filesystem::path(processTempDir()) / (hint + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace support
