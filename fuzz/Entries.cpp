#include "fuzz/Entries.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "framework/core/textures/ArmatureFactory.h"
#include "framework/core/textures/KtxImage.h"
#include "framework/core/textures/XMLUtil.h"
#include "framework/core/utils/DeviceCaps.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderHost.h"
#include "platform/display/TextureAtlas.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/runtime/AppStorage.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/Xml.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
using namespace platform;

std::string_view textOf(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The file as the store's own file, read by a first open; what was read must
// be saved, and read back the same without being set aside.
std::string store(World&, Bytes bytes) {
    using runtime::KeyValueStore;
    const fs::path file = runtime::AppStorage::root() / "stores" / "fuzz.json";
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::remove(aside, ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    KeyValueStore::resetForTests();
    auto opened = KeyValueStore::open("fuzz");
    const bool setAside = fs::exists(aside);
    if (setAside && opened->size() != 0) return "a file set aside still gave data";
    const std::string loaded = opened->data().dump();
    if (!opened->flush()) return {};  // refused and logged; the file stays as it was
    fs::remove(aside, ec);
    KeyValueStore::resetForTests();
    auto reopened = KeyValueStore::open("fuzz");
    if (fs::exists(aside)) return "a saved store was set aside when read again";
    if (reopened->data().dump() != loaded) return "a saved store read back differently";
    return {};
}

// A description run as an effect: a few frames, the ten seconds a
// deactivation advances at once, one drawing, then stop(true).
std::string particles(World& world, Bytes bytes) {
    using particles::ParticleConfig;
    const ParticleConfig config = ParticleConfig::parse(textOf(bytes), "fuzz.pex");
    if (config.maxParticles < 0 || config.maxParticles > ParticleConfig::kMaxParticles)
        return "maxParticles outside 0 to the ceiling";
    particles::ParticleSystem system(config, world.sheet());
    system.start();
    for (double stepSec : {1.0 / 60, 1.0 / 60, 0.25, 10.0, 1.0 / 60}) {
        system.advanceTime(stepSec);
        if (system.numParticles() > system.capacity()) return "more particles than the capacity";
    }
    {
        display::Painter painter(world.framework().rt.display().device());
        system.render(painter, 1);
    }
    system.stop(true);
    if (system.numParticles() != 0) return "stop(true) left particles";
    return {};
}

// A descriptor over the white sheet, measuring and placing a line.
std::string font(World& world, Bytes bytes) {
    display::BitmapFont font(world.sheet(), textOf(bytes), "fuzz.fnt");
    const std::u32string line = U"Tap the boxes! 0123 \u0401\u043b\u043a\u0430 \U0001F381";
    if (!(font.lineHeight(12) > 0)) return "a line height that is not positive";
    (void)font.measure(line, 12);
    std::vector<display::BitmapFont::Quad> quads;
    font.placeGlyphs(line, 0, 0, 12, quads);
    if (quads.size() > line.size()) return "more glyphs placed than characters";
    return {};
}

// A layout read as the atlases read it: the entries' checks, then scaled by
// the framework and cut from the white sheet.
std::string atlas(World& world, Bytes bytes) {
    constexpr int kMaxSize = 2048;
    for (const auto& e : display::TextureAtlas::parseLayout(textOf(bytes), kMaxSize)) {
        for (double v : {e.region.x, e.region.y, e.region.width, e.region.height})
            if (!(v >= 0 && v <= kMaxSize)) return "a region value outside 0 to the largest size";
        if (e.name.empty()) return "an entry without a name";
    }
    auto parsed = runtime::parseXml(textOf(bytes));
    if (!parsed) return {};
    emberlith::core::textures::XMLUtil::adjustAtlasXML(*parsed.document, 0.5);
    display::TextureAtlas atlas(world.sheet(), parsed.root());
    const auto names = atlas.names();
    if (std::set<std::string>(names.begin(), names.end()).size() != names.size()) return "a name cut twice";
    for (const auto& name : names)
        if (!atlas.getTexture(name)) return "a listed name without its texture";
    return {};
}

// An image decoded, encoded again and decoded to the same pixels.
std::string ktx(World&, Bytes bytes) {
    using emberlith::core::textures::KtxImage;
    auto decoded = KtxImage::decode(bytes);
    if (!decoded.bitmap) return decoded.error.empty() ? "a refusal without a reason" : "";
    const auto& bitmap = *decoded.bitmap;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) pixels.push_back(bitmap.pixel(x, y));
    auto again = KtxImage::decode(KtxImage::encode(bitmap.width(), bitmap.height(), pixels));
    if (!again.bitmap) return "its own encoding does not decode: " + again.error;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (again.bitmap->pixel(x, y) != pixels[size_t(y) * size_t(bitmap.width()) + size_t(x)])
                return "its own encoding decodes to other pixels";
    return {};
}

// A packed skeleton loaded twice (the second load fills in place), then unloaded.
std::string skeleton(World& world, Bytes bytes) {
    if (bytes.empty()) return {};  // load() refuses no bytes by contract
    auto factory = std::make_shared<emberlith::core::textures::ArmatureFactory>();
    for (int load = 0; load < 2; ++load) {
        if (!world.waitFor(factory->load(bytes), 1000)) return "a load that never completes";
        for (const auto& name : factory->skeletonNames()) {
            if (!factory->getSkeletonData(name)) return "a named skeleton without its document";
            if (auto atlas = factory->getTextureAtlas(name))
                for (const auto& region : atlas->names())
                    if (!atlas->getTexture(region)) return "a listed region without its texture";
        }
    }
    factory->unload();
    return {};
}

// The capability text as the device reports it; the DPI read from it is
// usable, and the URL coding round-trips it.
std::string caps(World&, Bytes bytes) {
    const std::string text(textOf(bytes));
    const runtime::Device device({.capsOverride = text});
    const double dpi = emberlith::core::utils::screenDpiOf(device, runtime::Device::kDefaultDpi);
    if (!(dpi > 0 && dpi < 1e6)) return "a DPI outside 0 to a million";
    if (runtime::Device::urlDecode(runtime::Device::urlEncode(text)) != text)
        return "URL coding does not round-trip";
    return {};
}

// A sound file decoded whole and played on the recording audio.
std::string sound(World&, Bytes bytes) {
    auto decoded = runtime::Sound::fromBytes(bytes, "fuzz");
    if (!decoded.sound) return decoded.error.empty() ? "a refusal without a reason" : "";
    const double lengthMs = decoded.sound->lengthMs();
    if (!(lengthMs >= 0) || !std::isfinite(lengthMs)) return "a length that is not a duration";
    if (auto channel = decoded.sound->play({.loops = 1})) channel->stop();
    return {};
}

constexpr Entry kEntries[] = {
    {"store", store}, {"particles", particles}, {"font", font}, {"atlas", atlas},
    {"ktx", ktx},     {"skeleton", skeleton},   {"caps", caps}, {"sound", sound},
};

}  // namespace

std::span<const Entry> entries() {
    return kEntries;
}

const Entry* entry(std::string_view name) {
    for (const Entry& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace fuzz
