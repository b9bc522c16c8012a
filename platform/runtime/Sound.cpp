/*
 * Decodes sound bytes into a mixer chunk and plays it through the current audio back end. load()
 * passes a file's bytes to fromBytes(), which checks the size and the WAV chunk lengths before SDL
 * sees them and opens the mixer before decoding. play() ties a new SoundChannel to the back end's
 * finish report through a weak pointer, then stores the handle it got. Failures to decode or to
 * find a back end are traced, and the caller gets a null sound or channel.
 */
#include "platform/runtime/Sound.h"

#include <cctype>

#include "platform/runtime/AudioDevice.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {

// SDL allocates a WAV chunk's declared length before reading it, so a few
// bytes could ask for gigabytes: every chunk up to the samples must lie within
// the file. Returns why not, or an empty text (also for anything but a WAV).
std::string wavOverclaim(std::span<const std::uint8_t> bytes) {
    auto tagAt = [&](size_t at) {
        std::string tag(reinterpret_cast<const char*>(bytes.data() + at), 4);
        for (char& c : tag)
            if (!std::isprint(static_cast<unsigned char>(c))) c = '?';  // it goes into a log line
        return tag;
    };
    if (bytes.size() < 12 || tagAt(0) != "RIFF" || tagAt(8) != "WAVE") return {};
    // at never passes the end here, so the subtraction cannot wrap; a chunk header needs 8 bytes.
    for (size_t at = 12; bytes.size() - at >= 8;) {
        const std::uint32_t length = std::uint32_t(bytes[at + 4]) | std::uint32_t(bytes[at + 5]) << 8 |
                                     std::uint32_t(bytes[at + 6]) << 16 | std::uint32_t(bytes[at + 7]) << 24;
        const size_t left = bytes.size() - at - 8;
        // In a 44 byte file, a chunk at 36 that claims 1000 bytes has 0 left and is refused.
        if (length > left)
            return "its \"" + tagAt(at) + "\" chunk claims " + std::to_string(length) + " bytes, " +
                   std::to_string(left) + " are left";
        if (tagAt(at) == "data") break;
        // Chunks are padded to an even length: one at 12 with 17 bytes puts the next at 38.
        at += 8 + size_t(length) + (length & 1);
        // A missing final pad byte puts at one past the end, where the loop's subtraction would
        // wrap.
        if (at > bytes.size()) break;
    }
    return {};
}

}  // namespace

Sound::Decoded Sound::fromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    if (name.empty()) name = "bytes";
    auto fail = [&](const std::string& why) {
        std::string error = "cannot decode sound " + name + ": " + why;
        trace("[platform] " + error);
        return Decoded{nullptr, error};
    };
    if (bytes.empty()) return fail("no data");
    if (bytes.size() > Files::kMaxFileBytes) return fail("too large");
    if (auto overclaim = wavOverclaim(bytes); !overclaim.empty()) return fail(overclaim);
    // The mixer converts samples to the device's format while loading, so it must be open first.
    if (!AudioDevice::open()) return fail("no sound mixer");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // Closed here: SDL_mixer does not close it on every failure path.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return fail(Mix_GetError());
    return {std::shared_ptr<Sound>(new Sound(std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk), name)), {}};
}

LoadHandle<std::shared_ptr<Sound>> Sound::load(const std::string& path) {
    return Files::load<std::shared_ptr<Sound>>(path,
                                               [path](Bytes& bytes) -> std::optional<std::shared_ptr<Sound>> {
                                                   auto decoded = fromBytes(bytes, path);
                                                   // fromBytes() has already traced the reason.
                                                   if (!decoded.sound) return std::nullopt;
                                                   return decoded.sound;
                                               });
}

Sound::Sound(std::shared_ptr<Mix_Chunk> chunk, std::string name)
    : chunk_(std::move(chunk)), name_(std::move(name)) {
    const auto& spec = AudioDevice::spec();
    // The samples are in the device's format: 44100 Hz 16-bit stereo is 176.4 bytes per ms, so
    // 88200 bytes last 500 ms.
    double bytesPerMs = spec.frequency * spec.channels * spec.bytesPerSample / 1000.0;
    lengthMs_ = bytesPerMs > 0 ? chunk_->alen / bytesPerMs : 0;
}

Sound::~Sound() = default;

std::shared_ptr<SoundChannel> Sound::play(const SoundPlayOptions& options) {
    AudioBackend* backend = AudioBackend::current();
    if (!backend) {
        trace("[platform] no audio back end; " + name_ + " stays silent");
        return nullptr;
    }
    auto channel = std::make_shared<SoundChannel>(*backend, options, lengthMs_);
    std::weak_ptr<SoundChannel> weak = channel;
    // Held weakly, so the pending report does not keep a dropped channel alive.
    auto handle = backend->play(*this, options, [weak] {
        if (auto c = weak.lock()) c->finished();
    });
    // The back end started nothing, for example with no free channel or a start past the end, so
    // callers must expect null.
    if (!handle) return nullptr;
    channel->handle_ = *handle;
    return channel;
}

}  // namespace platform::runtime
