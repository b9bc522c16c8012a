#pragma once
// Application storage: files the application writes for itself (the sound
// copies of the native audio path), kept across runs. The root is
// PLATFORM_STORAGE_DIR, else SDL's pref path for "corvath"/"brambletap".
// Relative paths are "/"-separated segments of [A-Za-z0-9._-]; "." and ".."
// are refused (logged), so callers sanitise ids ("::" becomes "_").
// writeAll is atomic (see AtomicFile.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Files.h"

namespace platform::runtime {

class AppStorage {
public:
    static std::filesystem::path root();
    // The absolute path, or an empty one when the relative path is refused.
    static std::string nativePath(std::string_view rel);
    static bool exists(std::string_view rel);
    // The bytes, or nullopt (logged) when refused, missing or unreadable.
    static std::optional<Bytes> readAll(std::string_view rel);
    // Creates the parent folders; returns an error text (logged), or an empty one.
    static std::string writeAll(std::string_view rel, const Bytes& bytes);
};

}  // namespace platform::runtime
