/*
 * Builds the surroundings of a texture test and the data it feeds in. The constructor starts a
 * headless framework over an asset folder of its own; waitFor() then steps the virtual loop until
 * a future completes, and pixels() and centre() read textures back through the renderer. The free
 * functions make PNG and GIF bytes, SVG symbols and the shared Scripted bundle. The order of setup
 * and teardown matters, because bundles are shared across the process and would otherwise pass
 * from one world to the next.
 */
#include "TextureTestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/RenderHost.h"
#include "support/TestPaths.h"

namespace texture_test {

namespace fs = std::filesystem;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::SingletonLocator;
using platform::vector::Bitmap;

TextureTestWorld::TextureTestWorld(const WorldOptions& options) : assetRoot_(support::makeTempDir("assets")) {
    // Set before the runtime starts, so that file reads resolve against this world's folder.
    env_ = std::make_unique<support::ScopedEnv>("PLATFORM_ASSET_ROOT", assetRoot_.c_str());
    SingletonLocator::resetForTests();
    TextureBundle::resetForTests();
    // The upper limits are at least 1024 each way, which leaves a test room to resize the stage: a
    // world made at 768 x 1024 can go to 1024 x 1024.
    framework_ = std::make_unique<support::FrameworkRoot>(support::HeadlessRuntimeOptions{
        .width = options.width,
        .height = options.height,
        .maxWidth = std::max(options.width, 1024),
        .maxHeight = std::max(options.height, 1024),
    });
    framework_->startWithGpuContext();
}

TextureTestWorld::~TextureTestWorld() {
    // This body runs before the members are destroyed, so the bundles let go of their textures
    // while the framework still exists.
    SingletonLocator::resetForTests();
    TextureBundle::resetForTests();
}

void TextureTestWorld::write(const std::string& path, std::string_view bytes) const {
    fs::path file = fs::path(assetRoot_) / path;
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given on every platform. The unnamed stream closes at the end
    // of the statement, so the file is complete when this returns.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void TextureTestWorld::write(const std::string& path, const std::vector<uint8_t>& bytes) const {
    write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TextureTestWorld::writePng(const std::string& path, int width, int height,
                                const std::vector<uint32_t>& columns) const {
    Bitmap bitmap({.width = double(width), .height = double(height)});
    // Spreads the colours evenly over the width: with 4 pixels and 2 colours, x = 0 and 1 take the
    // first, 2 and 3 the second. The list must not be empty.
    for (int x = 0; x < width; ++x)
        bitmap.fillRect({double(x), 0, 1, double(height)},
                        columns[size_t(x) * columns.size() / size_t(width)]);
    fs::path file = fs::path(assetRoot_) / path;
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(bitmap.writePng(file.string()));
}

bool TextureTestWorld::waitFor(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs) {
    bool done = false;
    future->then([&done] { done = true; })->progress([this](double ratio) { progress_.push_back(ratio); });
    // Time is virtual, so maxMs costs no real waiting. Steps of 1 ms stop the loop close to the
    // moment of completion, which tests that count time rely on.
    for (double waited = 0; !done && waited < maxMs; ++waited) loop().advance(1);
    return done;
}

std::shared_ptr<Bitmap> TextureTestWorld::pixels(const platform::display::Texture& texture) {
    auto& device = platform::display::RenderHost::current()->device();
    SDL_Renderer* renderer = device.renderer();
    // A null target is the renderer's default one; a texture left as the target would otherwise
    // receive the drawing.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Drawing at the native size maps one texture pixel to one screen pixel, so nothing is
    // filtered or scaled.
    const double w = texture.nativeWidth(), h = texture.nativeHeight();
    {
        platform::display::Painter painter(device);
        painter.setBlendMode(platform::display::BlendMode::None);  // the stored pixels, as they are
        painter.drawTexture(texture, {0, 0, w, h}, 0xFFFFFF, 1, false);
    }
    return device.readPixels({0, 0, w, h});
}

uint32_t TextureTestWorld::centre(const platform::display::Texture& texture) {
    auto px = pixels(texture);
    return px->pixel(px->width() / 2, px->height() / 2);
}

namespace {

// GIF image data without compression: every pixel is its own 9-bit code, with
// a clear code often enough that the code size never grows.
std::vector<uint8_t> lzwUncompressed(size_t pixels, uint8_t index) {
    std::vector<uint8_t> out;
    uint32_t buffer = 0;
    int bits = 0;
    // Packs codes lowest bit first and keeps up to 7 bits for the next call. Code 256 gives the
    // byte 0 and leaves a single 1 bit; code 3 after it makes 1 + (3 << 1) = 7, the next byte.
    auto emit = [&](uint32_t code) {
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) {
            out.push_back(uint8_t(buffer));
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (size_t i = 0; i < pixels; ++i) {
        // A decoder adds about one table entry per code from 258 on and widens its codes near 512.
        // Clearing every 100 pixels keeps it below 360.
        if (i % 100 == 0) emit(256);
        emit(index);
    }
    emit(257);
    // The last bits seldom fill a byte, so the rest goes out padded with zeros.
    if (bits > 0) out.push_back(uint8_t(buffer));
    return out;
}

}  // namespace

std::vector<uint8_t> gifOf(int width, int height, const std::vector<uint32_t>& frameColors) {
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    // GIF stores numbers low byte first: 300 becomes 0x2C, 0x01.
    auto u16 = [&out](int v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    u16(width);
    u16(height);
    out.insert(out.end(), {0xF7, 0, 0});  // a global table of 256 colours
    // Entry i holds the colour of frame i and unused entries are black. Pixel indices are one
    // byte, so the list may have at most 256 frames.
    for (int i = 0; i < 256; ++i) {
        uint32_t rgb = i < int(frameColors.size()) ? frameColors[i] : 0;
        out.insert(out.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
    }
    for (size_t f = 0; f < frameColors.size(); ++f) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04});  // each frame replaces the last
        // The delay is in hundredths of a second, so each frame lasts 100 ms.
        u16(10);
        out.insert(out.end(), {0, 0, 0x2C});
        u16(0);
        u16(0);
        u16(width);
        u16(height);
        // The 8 is the minimum code size. It fixes 256 as the clear code, 257 as the end code and
        // 9 bits as the first width, just what lzwUncompressed() writes.
        out.insert(out.end(), {0, 8});
        std::vector<uint8_t> data = lzwUncompressed(size_t(width) * height, uint8_t(f));
        // Image data goes in blocks of at most 255 bytes, each after its length: 300 bytes make
        // blocks of 255 and 45. The zero after the loop ends the chain.
        for (size_t at = 0; at < data.size(); at += 255) {
            size_t n = std::min<size_t>(255, data.size() - at);
            out.push_back(uint8_t(n));
            out.insert(out.end(), data.begin() + at, data.begin() + at + n);
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

std::vector<uint8_t> pngOf(int width, int height, uint32_t argb) {
    Bitmap bitmap({.width = double(width), .height = double(height)});
    bitmap.fillRect({0, 0, double(width), double(height)}, argb);
    // The bitmap writes only to a path here, so the bytes take a detour through a temporary file.
    const std::string file = support::makeTempDir("png") + "/image.png";
    EXPECT_TRUE(bitmap.writePng(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<Scripted> scripted(std::function<void(Scripted&)> registrations) {
    // The script must be in place before get(), as the hook runs once per shared instance. If a
    // Scripted bundle is already shared, it keeps its old registrations.
    Scripted::script = std::move(registrations);
    Scripted::hookRuns = 0;
    return TextureBundle::get<Scripted>();
}

namespace {
std::string bandsSvg(double width, double height, const std::vector<std::string>& bands) {
    std::ostringstream s;
    // Enough digits to carry a double exactly, so that bands of a width such as 100 / 3 meet
    // without gaps.
    s.precision(17);
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\">";
    const double band = width / double(bands.size());
    for (size_t i = 0; i < bands.size(); ++i)
        s << "<rect x=\"" << band * double(i) << "\" y=\"0\" width=\"" << band << "\" height=\"" << height
          << "\" fill=\"" << bands[i] << "\"/>";
    s << "</svg>";
    return s.str();
}
}  // namespace

// The text base comes first in the class, so its strings exist when SymbolInfo is built from them.
// The name needs a "::", after which the short name starts: "test.bundles::Red" gives "Red".
TestSymbol::TestSymbol(std::string qualifiedName, double width, double height,
                       const std::vector<std::string>& bands)
    : TestSymbolText{qualifiedName, qualifiedName.substr(qualifiedName.find("::") + 2),
                     bandsSvg(width, height, bands)},
      SymbolInfo(qualifiedName_, shortName_, width, height, svg_) {}

}  // namespace texture_test
