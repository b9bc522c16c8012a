/*
 * Checks that the KTX reader returns the pixels that the encoder wrote, and that it refuses other
 * variants with a message and no bitmap. Each case encodes the same 2 x 2 image, edits the bytes
 * of the file in place and decodes the result.
 */
#include "framework/core/textures/KtxImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace emberlith::core::textures {
namespace {

const std::vector<uint32_t> kPixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF123456};  // 2 x 2

// Writes the low byte first, as the encoder does. The four bytes from at must already exist in the
// file.
void setWord(std::vector<uint8_t>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(value >> (8 * i));
}

TEST(KtxImage, UncompressedRgba8ReadsBackPixelForPixelAndAnythingElseIsRefused) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> edit;
        std::vector<uint32_t> expected;  // empty: refused
        const char* error;
    };
    const Case cases[] = {
        {"as written", [](auto&) {}, kPixels, ""},
        {"big-endian words",
         [](std::vector<uint8_t>& f) {
             // Reverses each header word after the 12 byte identifier, the endianness mark
             // included, so the reader has to notice the order and swap back.
             for (size_t at = 12; at < 64; at += 4)
                 std::swap(f[at], f[at + 3]), std::swap(f[at + 1], f[at + 2]);
             // The image size that follows the header is a word too; the pixels are single bytes
             // and stay as they are.
             std::swap(f[64], f[67]), std::swap(f[65], f[66]);
         },
         kPixels, ""},
        {"rows from the bottom",
         [](std::vector<uint8_t>& f) {
             // The length is given because the text contains a zero byte: 14 for the key, 1 for
             // the zero, 7 for the value and 1 for the closing zero make 23.
             const std::string pair("KTXorientation\0S=r,T=u", 23);
             // A 4 byte length and the 23 bytes, padded to 24 because KTX entries end on a
             // multiple of four.
             std::vector<uint8_t> kv(4 + 24, 0);
             setWord(kv, 0, uint32_t(pair.size()));
             std::copy(pair.begin(), pair.end(), kv.begin() + 4);
             // The header must state these 28 bytes, or the reader would take them for the image.
             setWord(f, 60, uint32_t(kv.size()));
             f.insert(f.begin() + 64, kv.begin(), kv.end());
         },
         {kPixels[2], kPixels[3], kPixels[0], kPixels[1]},
         ""},
        {"a compressed format",
         [](std::vector<uint8_t>& f) { setWord(f, 16, 0); },
         {},
         "Unsupported KTX pixel format (only uncompressed RGBA8)"},
        {"a cube map",
         [](std::vector<uint8_t>& f) { setWord(f, 52, 6); },
         {},
         "Unsupported KTX layout (only one 2D image)"},
        {"a huge size",
         [](std::vector<uint8_t>& f) { setWord(f, 36, 1u << 30); },
         {},
         "Unsupported KTX image size"},
        {"cut short", [](std::vector<uint8_t>& f) { f.pop_back(); }, {}, "Truncated KTX file"},
        {"another file", [](std::vector<uint8_t>& f) { f[1] = 'X'; }, {}, "Not a KTX file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = KtxImage::encode(2, 2, kPixels);
        c.edit(file);
        auto image = KtxImage::decode(file);
        EXPECT_EQ(image.error, c.error);
        ASSERT_EQ(bool(image.bitmap), !c.expected.empty());
        if (!image.bitmap) continue;
        ASSERT_EQ(image.bitmap->width(), 2);
        std::vector<uint32_t> read;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) read.push_back(image.bitmap->pixel(x, y));
        std::vector<uint32_t> expected;
        // Colour is lost where alpha is 0, so the third pixel, 0x000000FF, is expected as
        // 0x00FFFFFF.
        for (uint32_t p : c.expected) expected.push_back(p >> 24 ? p : 0x00FFFFFF);
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace emberlith::core::textures
