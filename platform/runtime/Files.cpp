/*
 * Maps packaged paths to files under the asset root and loads them as jobs on the loop. A load
 * queues a job and returns its handle at once; the job resolves the path, reads the bytes and
 * passes them to a decoder for text, images or raw bytes. The file is therefore looked up when the
 * job runs, not when the load is requested. All loads share one latency value, read as each is
 * queued.
 */
#include "platform/runtime/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/runtime/Loop.h"
#include "platform/runtime/Timeout.h"
#include "platform/runtime/Trace.h"
#include "platform/vector/Bitmap.h"

namespace fs = std::filesystem;

namespace platform::runtime {

namespace {

double ioLatencyMs = 0;

// Hands the text back so that one expression can log an error and return it.
std::string logged(std::string error) {
    trace("[platform] " + error);
    return error;
}

// Compares whole components, so /app/assets2 is not inside /app/assets. It does not interpret
// "..", so both paths must be canonical already.
bool isInside(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), i = p.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == p.end() || *r != *i) return false;
    return true;
}

}  // namespace

fs::path Files::assetRoot() {
    if (const char* env = std::getenv("PLATFORM_ASSET_ROOT"); env && *env) return env;
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        fs::path candidate = fs::path(base) / "assets";
        // SDL leaves this string to the caller to free; candidate already holds its own copy.
        SDL_free(base);
        if (fs::is_directory(candidate, ec)) return candidate;
    }
#ifdef BT_DEFAULT_ASSET_ROOT
    if (fs::is_directory(BT_DEFAULT_ASSET_ROOT, ec)) return BT_DEFAULT_ASSET_ROOT;
#endif
    return "assets";
}

std::optional<fs::path> Files::resolve(std::string_view path) {
    auto refuse = [&]() -> std::optional<fs::path> {
        trace("[platform] refused path: " + std::string(path));
        return std::nullopt;
    };
    if (path.empty() || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return refuse();
    std::string_view rest = path.front() == '/' ? path.substr(1) : path;
    std::vector<std::string> segments;
    bool sawNormal = false;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto seg = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") {
            // sawNormal stays set after a pop, so "a/../b" gives b, but the second ".." in
            // "a/../../b" finds no segment left and is refused.
            if (!sawNormal) continue;  // written from one level below the package root
            if (segments.empty()) return refuse();
            segments.pop_back();
            continue;
        }
        sawNormal = true;
        segments.emplace_back(seg);
    }
    if (segments.empty()) return refuse();

    std::error_code ec;
    const auto root = fs::weakly_canonical(assetRoot(), ec);
    if (ec) return refuse();
    fs::path p = root;
    for (const auto& s : segments) p /= s;
    // Follows symbolic links in the part that exists, so the check below sees the real target. A
    // missing file is no error here; readNow() reports it.
    const auto real = fs::weakly_canonical(p, ec);
    if (ec || !isInside(root, real)) return refuse();
    return real;
}

void Files::setIoLatency(double ms) {
    // Negative, NaN and infinite delays become 0, which makes schedule() post the work instead of
    // starting a timer.
    ioLatencyMs = std::isfinite(ms) && ms > 0 ? ms : 0;
}

void Files::schedule(std::function<void()> work) {
    // Fetched before the choice, so a load without a loop fails here with or without latency.
    auto& loop = Loop::require();
    if (ioLatencyMs > 0)
        setTimeout(std::move(work), ioLatencyMs);
    else
        loop.post(std::move(work));
}

std::string Files::decodeError(const std::string& path) {
    return logged("Decode error: " + path);
}

Files::ReadResult Files::readNow(const std::string& path) {
    const auto file = resolve(path);
    // resolve() has already logged the refusal, so logged() would give a second line.
    if (!file) return {std::nullopt, "Refused path: " + path};
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return {std::nullopt, logged("File not found: " + path)};
    const auto size = fs::file_size(*file, ec);
    if (ec) return {std::nullopt, logged("Read error: " + path)};
    // Tested before the buffer is allocated; a file of exactly 64 MiB still passes.
    if (size > kMaxFileBytes) return {std::nullopt, logged("Too large: " + path)};
    std::ifstream in(*file, std::ios::binary);
    Bytes bytes(static_cast<size_t>(size));
    // A file that shrank since its size was taken gives a short read and an error. An empty file
    // reads zero bytes and succeeds.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {std::nullopt, logged("Read error: " + path)};
    return {std::move(bytes), {}};
}

LoadHandle<Bytes> Files::loadBytes(const std::string& path) {
    // The job has no further use for its buffer, so the bytes are moved, not copied.
    return load<Bytes>(path, [](Bytes& b) -> std::optional<Bytes> { return std::move(b); });
}

LoadHandle<std::string> Files::loadText(const std::string& path) {
    return load<std::string>(path, [](Bytes& b) -> std::optional<std::string> {
        // The size test comes first so that texts under three bytes are not indexed past their
        // end.
        size_t start = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
        return std::string(b.begin() + static_cast<std::ptrdiff_t>(start), b.end());
    });
}

LoadHandle<std::shared_ptr<vector::Bitmap>> Files::loadImage(const std::string& path) {
    using Image = std::shared_ptr<vector::Bitmap>;
    return load<Image>(path, [](Bytes& b) -> std::optional<Image> {
        // The final 1 makes SDL_image close the stream, which only points into b. The 64 MiB limit
        // in readNow() keeps the size within int.
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1);
        auto bitmap = vector::Bitmap::fromSurface(surface);
        if (surface) SDL_FreeSurface(surface);
        if (!bitmap) return std::nullopt;
        return bitmap;
    });
}

}  // namespace platform::runtime
