/*
 * Maps relative storage paths onto files under one root folder, and reads, writes and tests them
 * there. Each public call but root() goes through resolve(), so a refused path ends in an empty
 * string, false, nullopt or an error text before any file is opened.
 */
#include "platform/runtime/AppStorage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Trace.h"

namespace fs = std::filesystem;

namespace platform::runtime {

namespace {

// The cast is needed because isalnum is undefined for a negative char, which a non-ASCII byte can
// be.
bool validSegment(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

std::optional<fs::path> resolve(std::string_view rel) {
    fs::path p = AppStorage::root();
    bool any = false;
    while (!rel.empty()) {
        const auto slash = rel.find('/');
        const auto seg = rel.substr(0, slash);
        // An empty segment is refused too, so "/a" and "a//b" fail, while "a/" passes as "a"
        // because the loop ends once nothing is left. The log shows the path from the refused
        // segment on.
        if (!validSegment(seg)) {
            trace("[platform] refused storage path: " + std::string(rel));
            return std::nullopt;
        }
        p /= std::string(seg);
        any = true;
        rel = slash == std::string_view::npos ? std::string_view{} : rel.substr(slash + 1);
    }
    if (!any) {
        trace("[platform] refused storage path: (empty)");
        return std::nullopt;
    }
    return p;
}

}  // namespace

fs::path AppStorage::root() {
    // Read on every call, so a change to the variable takes effect at once, whereas the SDL folder
    // below is looked up only once.
    if (const char* env = std::getenv("PLATFORM_STORAGE_DIR"); env && *env) return env;
    static const fs::path pref = [] {
        char* p = SDL_GetPrefPath("corvath", "brambletap");
        if (!p) {
            trace(std::string("[platform] no user data folder (") + SDL_GetError() + "), using ./storage");
            return fs::path("storage");
        }
        fs::path out(p);
        SDL_free(p);
        return out;
    }();
    return pref;
}

std::string AppStorage::nativePath(std::string_view rel) {
    auto p = resolve(rel);
    return p ? p->string() : std::string();
}

bool AppStorage::exists(std::string_view rel) {
    auto p = resolve(rel);
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception; a
    // folder gives false too.
    return p && fs::is_regular_file(*p, ec);
}

std::optional<Bytes> AppStorage::readAll(std::string_view rel) {
    auto p = resolve(rel);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        trace("[platform] cannot read storage file: " + p->string());
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AppStorage::writeAll(std::string_view rel, const Bytes& bytes) {
    auto p = resolve(rel);
    if (!p) return "Refused path: " + std::string(rel);
    auto error = AtomicFile::write(*p, bytes);
    if (!error.empty()) trace("[platform] " + error);
    return error;
}

}  // namespace platform::runtime
