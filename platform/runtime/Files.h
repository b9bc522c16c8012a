#pragma once
// Packaged files: the read-only files shipped with the game, under the asset
// root (PLATFORM_ASSET_ROOT, else SDL's base path + "assets", else the source
// tree's assets/, else ./assets).
//
// Resolution: one leading "/" is stripped; "." segments and ".." segments
// before the first normal one are dropped, so "../textures/X.xml" is
// textures/X.xml, "locale/en.xml" is locale/en.xml and "/sounds/click.mp3" is
// sounds/click.mp3. Refused, with the log line "[platform] refused path: <p>":
// an empty path, a NUL, a backslash, a scheme or drive prefix (a ':'), a ".."
// that climbs above the root after a normal segment, and a result outside the
// root once symbolic links are resolved.
//
// Loads complete on a later loop turn (see LoadHandle.h), after setIoLatency()
// on the loop's clock when set. Errors are "<reason>: <path>" with the reason
// "File not found", "Read error", "Refused path", "Decode error" or "Too large"
// (over 64 MiB); each is logged as one "[platform] ..." line. Text has a UTF-8
// byte order mark stripped. Without a loop, loading throws
// std::logic_error("No runtime loop").
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/LoadHandle.h"

namespace platform::vector {
class Bitmap;
}

namespace platform::runtime {

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    static std::filesystem::path assetRoot();
    // The file a packaged path names, or nullopt when refused (logged).
    static std::optional<std::filesystem::path> resolve(std::string_view path);

    static LoadHandle<std::string> loadText(const std::string& path);
    static LoadHandle<Bytes> loadBytes(const std::string& path);
    // Decoded at load through SDL_image into a straight-alpha bitmap; an
    // undecodable image or a refused size gives "Decode error".
    static LoadHandle<std::shared_ptr<vector::Bitmap>> loadImage(const std::string& path);
    // Bytes decoded by `decode` when the load completes; nullopt from it gives
    // "Decode error". For loaders of other file kinds (images).
    template <class T>
    static LoadHandle<T> load(const std::string& path, std::function<std::optional<T>(Bytes&)> decode);

    // Delays every completion by this many ms of loop time (0, the default: the next turn).
    static void setIoLatency(double ms);

    // Reads a packaged file now: the bytes, or the error text (logged).
    struct ReadResult {
        std::optional<Bytes> bytes;
        std::string error;
    };
    static ReadResult readNow(const std::string& path);

private:
    static void schedule(std::function<void()> work);
    // "Decode error: <path>", logged.
    static std::string decodeError(const std::string& path);
};

template <class T>
LoadHandle<T> Files::load(const std::string& path, std::function<std::optional<T>(Bytes&)> decode) {
    LoadHandle<T> handle;
    schedule([handle, path, decode = std::move(decode)] {
        if (handle.cancelled()) return;
        auto read = readNow(path);
        if (!read.bytes) return handle.fail(read.error);
        auto value = decode(*read.bytes);
        if (!value) return handle.fail(decodeError(path));
        handle.complete(std::move(*value));
    });
    return handle;
}

}  // namespace platform::runtime
