/*
 * Converts between a KTX byte buffer and 32-bit ARGB pixels. decode() checks the header, walks the
 * key/value block, compares the image size with the bytes present and only then copies pixels;
 * each check guards the reads that follow it, and the first to fail returns a reason without a
 * bitmap. encode() writes the same layout with the low byte first and no key/value data.
 */
#include "framework/core/textures/KtxImage.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace emberlith::core::textures {

namespace {

constexpr uint8_t kIdentifier[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint32_t kEndianness = 0x04030201;
constexpr uint32_t kGlUnsignedByte = 0x1401;
constexpr uint32_t kGlRgba = 0x1908;
constexpr uint32_t kGlRgba8 = 0x8058;
constexpr size_t kHeaderSize = 64;

// Reads the file's 32-bit words in its own byte order.
struct Reader {
    std::span<const uint8_t> bytes;
    bool swap = false;

    // Copies the word because it may lie at an unaligned address. The caller must make sure that
    // offset + 4 stays within bytes.
    uint32_t at(size_t offset) const {
        uint32_t v;
        std::memcpy(&v, bytes.data() + offset, 4);
        return swap ? __builtin_bswap32(v) : v;
    }
};

KtxImage::Result failure(std::string why) {
    return {nullptr, std::move(why)};
}

}  // namespace

KtxImage::Result KtxImage::decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kIdentifier, sizeof kIdentifier) != 0)
        return failure("Not a KTX file");
    Reader r{bytes};
    // A file in the other byte order shows the mark as 0x01020304; once swap is set, all later
    // reads are turned round as well.
    if (r.at(12) != kEndianness) {
        r.swap = true;
        if (r.at(12) != kEndianness) return failure("Bad KTX byte order mark");
    }
    const uint32_t glType = r.at(16), glTypeSize = r.at(20), glFormat = r.at(24), internalFormat = r.at(28);
    const uint32_t width = r.at(36), height = r.at(40), depth = r.at(44);
    const uint32_t arrayElements = r.at(48), faces = r.at(52), keyValueBytes = r.at(60);
    if (glType != kGlUnsignedByte || glTypeSize != 1 || glFormat != kGlRgba ||
        (internalFormat != kGlRgba8 && internalFormat != kGlRgba))
        return failure("Unsupported KTX pixel format (only uncompressed RGBA8)");
    if (depth > 1 || arrayElements > 0 || faces != 1)
        return failure("Unsupported KTX layout (only one 2D image)");
    if (!platform::vector::Bitmap::isValidSize(width, height)) return failure("Unsupported KTX image size");
    // The subtraction cannot wrap, since the size was checked against the header first.
    if (keyValueBytes > bytes.size() - kHeaderSize) return failure("Truncated KTX file");

    bool bottomUp = false;
    for (size_t at = kHeaderSize, end = kHeaderSize + keyValueBytes; at + 4 <= end;) {
        const uint32_t length = r.at(at);
        // Compared with what is left after the length word, so a wrong length ends the walk
        // instead of reading past the block.
        if (length > end - at - 4) break;
        std::string_view pair(reinterpret_cast<const char*>(bytes.data() + at + 4), length);
        // The length 15 includes the zero that ends the key, so a longer key with the same
        // beginning does not match.
        if (pair.starts_with(std::string_view("KTXorientation\0", 15)) && pair.find("T=u") != pair.npos)
            bottomUp = true;
        // Entries are padded to four bytes: a length of 27 advances by 4 + 28 = 32.
        at += 4 + ((length + 3) & ~size_t(3));
    }

    const size_t imageAt = kHeaderSize + keyValueBytes;
    const size_t rowBytes = size_t(width) * 4, imageBytes = rowBytes * height;
    // The order matters: the first test makes the size word readable and keeps the subtraction in
    // the last one from wrapping.
    if (bytes.size() < imageAt + 4 || r.at(imageAt) < imageBytes || bytes.size() - imageAt - 4 < imageBytes)
        return failure("Truncated KTX file");
    std::vector<uint32_t> argb(size_t(width) * height);
    const uint8_t* pixels = bytes.data() + imageAt + 4;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + rowBytes * (bottomUp ? height - 1 - y : y);
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = row + x * 4;
            // The bytes 0x11, 0x22, 0x33, 0xFF become 0xFF112233.
            argb[size_t(y) * width + x] =
                uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    return {platform::vector::Bitmap::fromStraightArgb(int(width), int(height), std::move(argb)), {}};
}

std::vector<uint8_t> KtxImage::encode(int width, int height, std::span<const uint32_t> argb) {
    std::vector<uint8_t> out(kIdentifier, kIdentifier + sizeof kIdentifier);
    auto word = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    // Thirteen words in the order of the offsets decode() reads, 12 to 60; with the identifier
    // they fill the 64 header bytes.
    for (uint32_t v : {kEndianness, kGlUnsignedByte, 1u, kGlRgba, kGlRgba8, kGlRgba, uint32_t(width),
                       uint32_t(height), 0u, 0u, 1u, 1u, 0u})
        word(v);
    word(uint32_t(width) * uint32_t(height) * 4);
    for (uint32_t pixel : argb) {
        out.push_back(uint8_t(pixel >> 16));
        out.push_back(uint8_t(pixel >> 8));
        out.push_back(uint8_t(pixel));
        out.push_back(uint8_t(pixel >> 24));
    }
    return out;
}

}  // namespace emberlith::core::textures
