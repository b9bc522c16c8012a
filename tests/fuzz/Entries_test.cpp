/*
 * Replays the committed input files of each fuzz entry through its run function as ordinary tests.
 * inputsOf gathers an entry's files, readFile loads one as bytes, and an empty string from run
 * means success.
 */
#include "fuzz/Entries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/LogCapture.h"

namespace fuzz {

// Test names and messages show an entry by its name.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name;
}

namespace {

namespace fs = std::filesystem;

// The committed inputs of an entry: its seeds and the inputs of past findings.
std::vector<fs::path> inputsOf(std::string_view name) {
    std::vector<fs::path> files;
    for (const char* kind : {"seeds", "regressions"}) {
        const fs::path folder = fs::path(BT_FUZZ_ROOT) / kind / name;
        // An entry may lack one of the two folders, and iterating a missing directory would throw.
        if (!fs::is_directory(folder)) continue;
        for (const auto& item : fs::directory_iterator(folder))
            if (item.is_regular_file()) files.push_back(item.path());
    }
    // Directory order is unspecified; sorting makes the replay order repeatable, which matters
    // because the inputs of an entry share one World.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EntriesReplay : public ::testing::TestWithParam<Entry> {};

TEST_P(EntriesReplay, EveryCommittedInputRunsCleanly) {
    const auto inputs = inputsOf(GetParam().name);
    // Without this check an entry with no files would pass without running anything.
    ASSERT_FALSE(inputs.empty()) << "every entry has seeds";
    World world;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        support::LogCapture quiet;
        EXPECT_EQ(GetParam().run(world, readFile(input)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EntriesReplay, ::testing::ValuesIn(entries().begin(), entries().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// The reverse check: a misspelled folder name would match no entry, so its inputs would silently
// not be replayed.
TEST(Entries, EveryFolderOfInputsNamesAnEntry) {
    for (const char* kind : {"seeds", "regressions"})
        for (const auto& folder : fs::directory_iterator(fs::path(BT_FUZZ_ROOT) / kind)) {
            SCOPED_TRACE(folder.path().string());
            EXPECT_NE(entry(folder.path().filename().string()), nullptr);
        }
}

}  // namespace
}  // namespace fuzz
