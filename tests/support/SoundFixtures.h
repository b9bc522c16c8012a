#pragma once
// Sound data for audio tests: a WAV tone made in memory, the committed tone
// fixtures (100 ms of 440 Hz, made once from such a tone with lame and
// oggenc), and the game's packaged sounds.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace support::soundfix {

// A 16-bit mono WAV of a 440 Hz tone, `ms` long.
inline std::vector<std::uint8_t> wav(double ms, int rate = 44100) {
    const auto frames = static_cast<std::uint32_t>(std::lround(ms * rate / 1000));
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(std::uint16_t(std::int16_t(8000 * std::sin(2 * 3.14159265358979 * 440 * i / rate))));
    return out;
}

// The bytes of a file (none when it cannot be read).
inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> fixture(const std::string& name) {
    return readFile(support::fixtureRoot() + "/sounds/" + name);
}

// A sound file the game packages (assets/sounds/).
inline std::vector<std::uint8_t> packaged(const std::string& name) {
    return readFile(support::assetRoot() + "/sounds/" + name);
}

}  // namespace support::soundfix
