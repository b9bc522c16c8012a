#pragma once
// Writes a whole file so that a crash mid-write never loses what it held: the
// bytes go to "<path>.tmp", which is flushed and synced, then renamed over the
// file, and the folder is synced. The parent folders are created. Every path
// closes the file. On failure the previous file is intact and the error text
// ("<what>: <path>: <reason>") is returned; success returns an empty text.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::runtime {

class AtomicFile {
public:
    static std::string write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static std::string write(const std::filesystem::path& path, std::string_view text);

    // Test seam: while set, the final rename fails, as a crash between the
    // write and the rename would leave things.
    static void failRenamesForTests(bool fail);
};

}  // namespace platform::runtime
