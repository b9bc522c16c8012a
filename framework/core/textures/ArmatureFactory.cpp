/*
 * Turns packed skeleton bytes into a skeleton document and a texture atlas, both kept under the
 * skeleton's name. load() unpacks and parses the skeleton at once, then keeps the atlas layout in
 * a member and posts the image to the loop, where onImage() decodes it and makes or refills the
 * atlas. Bad data found in load() goes to failLater(), which logs and still completes the future.
 * serial_ ties each posted step to its load, so a later load() or unload() turns that step into a
 * no-op.
 */
#include "framework/core/textures/ArmatureFactory.h"

#include <cstring>
#include <stdexcept>

#include "framework/core/textures/ReelLoader.h"
#include "framework/core/textures/TextureUtil.h"
#include "framework/core/textures/XMLUtil.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Xml.h"

namespace emberlith::core::textures {

using async::Completer;
using async::Future;
using platform::display::TextureAtlas;
using utils::Log;

namespace {

constexpr char kMagic[4] = {'S', 'K', 'E', 'L'};
constexpr uint32_t kVersion = 1;

struct Unpacked {
    std::string skeleton, atlas;
    std::vector<uint8_t> image;
};

// Sets why and returns nothing at the first check that fails. at never passes bytes.size(), so the
// subtractions cannot wrap, and a length is compared with what is left instead of being added to
// at. Bytes after the third section are ignored.
std::optional<Unpacked> unpack(std::span<const uint8_t> bytes, std::string& why) {
    size_t at = 0;
    auto word = [&](uint32_t& out) {
        if (bytes.size() - at < 4) return false;
        // Lowest byte first on any host: 02 01 00 00 reads as 2 + 256 = 258.
        out = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
              uint32_t(bytes[at + 3]) << 24;
        at += 4;
        return true;
    };
    auto section = [&](auto& out) {
        uint32_t length;
        if (!word(length) || length > bytes.size() - at) return false;
        out.assign(bytes.begin() + at, bytes.begin() + at + length);
        at += length;
        return true;
    };
    uint32_t version;
    Unpacked u;
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        why = "Not a packed skeleton";
        return std::nullopt;
    }
    at = 4;
    if (!word(version) || version != kVersion) {
        why = "Unsupported packed skeleton version";
        return std::nullopt;
    }
    // The sections are read strictly in file order, since || runs left to right; a zero length is
    // a valid, empty section.
    if (!section(u.skeleton) || !section(u.atlas) || !section(u.image)) {
        why = "Truncated packed skeleton";
        return std::nullopt;
    }
    return u;
}

}  // namespace

std::vector<uint8_t> ArmatureFactory::pack(std::string_view skeletonXml, std::string_view atlasXml,
                                           std::span<const uint8_t> image) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    auto word = [&out](size_t v) {
        // Mirrors the reader in unpack(): 258 is written as 02 01 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    word(kVersion);
    for (std::span<const uint8_t> part :
         {std::span(reinterpret_cast<const uint8_t*>(skeletonXml.data()), skeletonXml.size()),
          std::span(reinterpret_cast<const uint8_t*>(atlasXml.data()), atlasXml.size()), image}) {
        word(part.size());
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::shared_ptr<Future> ArmatureFactory::load(std::span<const uint8_t> bytes, bool autoScale) {
    // Thrown before any state changes, so a load under way is not disturbed.
    if (bytes.empty()) throw std::invalid_argument("ArmatureFactory.load needs the packed bytes");
    ++serial_;
    if (_completer) _completer->release();
    _completer = std::make_shared<Completer>();  // before anything can complete it
    _autoScale = autoScale;

    std::string why;
    auto parts = unpack(bytes, why);
    if (!parts) return failLater(why);
    auto parsed = platform::runtime::parseXml(parts->skeleton);
    if (!parsed || !parsed.root()) return failLater("Skeleton document is not XML: " + parsed.error);
    auto skeleton = std::make_shared<pugi::xml_document>(std::move(*parsed.document));
    if (_autoScale) XMLUtil::adjustArmatureXML(*skeleton);
    const std::string name = skeleton->document_element().attribute("name").value();
    if (name.empty()) return failLater("Skeleton without a name");
    // Filed before the image is decoded, so getSkeletonData() finds the document even when the
    // image later fails.
    skeletons_[name] = skeleton;

    // bytes is only a view of the caller's memory, so onImage() works on copies: name and layout
    // in members, the image inside the task.
    waitingName_ = name;
    waitingLayout_ = std::move(parts->atlas);
    // Decoded on a later turn, as an image decoder reports.
    platform::runtime::Loop::require().post(
        [weak = weak_from_this(), serial = serial_, image = std::move(parts->image)] {
            if (auto self = weak.lock()) self->onImage(serial, image);
        });
    return _completer->future();
}

// Waits a frame so that the caller holds the future before it completes. The serial check also
// keeps the callback off the null _completer that unload() leaves.
std::shared_ptr<Future> ArmatureFactory::failLater(const std::string& why) {
    Log::error("Loading rigging texture decode error: {0}", why);
    auto future = _completer->future();
    Future::nextFrame()->then([weak = weak_from_this(), serial = serial_] {
        auto self = weak.lock();
        if (!self || self->serial_ != serial) return;
        auto done = self->_completer;
        done->complete();
    });
    return future;
}

void ArmatureFactory::onImage(uint64_t serial, const std::vector<uint8_t>& image) {
    if (serial != serial_) return;
    // The local reference keeps the completer alive if a listener calls load() or unload() while
    // it completes.
    auto done = _completer;
    const std::string name = std::exchange(waitingName_, {});
    const std::string layoutText = std::exchange(waitingLayout_, {});
    auto frames = ReelLoader::decodeFrames(image);
    auto layout = platform::runtime::parseXml(layoutText);
    if (!frames) {
        Log::error("Loading rigging texture decode error: {0}", "Skeleton image does not decode: " + name);
    } else if (!layout || !layout.root()) {
        Log::error("Loading rigging texture decode error: {0}", "Skeleton atlas is not XML: " + name);
    } else {
        _atlasName = name;
        const auto& frame = frames->front();
        auto bitmap =
            TextureUtil::createBitmapData(frame, frame->width(), frame->height(), {.autoScale = _autoScale});
        if (bitmap) {
            // An atlas already filed under this name keeps its object and only gets new pixels;
            // the freshly parsed layout is not applied to it.
            if (auto filed = getTextureAtlas(_atlasName)) {
                TextureUtil::restoreTexture(*filed->texture(), *bitmap);
            } else {
                // Must come before the atlas reads the layout, so that its regions match the
                // scaled bitmap.
                if (_autoScale) XMLUtil::adjustAtlasXML(*layout.document);
                auto texture = TextureUtil::newTexture(*bitmap, generateMipMaps);
                atlases_[_atlasName] = std::make_shared<TextureAtlas>(texture, layout.root());
            }
            bitmap->dispose();
        }
    }
    // Runs after a failure too, where the list is simply empty; it also frees the frames after the
    // first, which are not drawn.
    for (const auto& f : frames.value_or(ReelLoader::Frames{})) f->dispose();
    done->complete();
}

void ArmatureFactory::unload() {
    ++serial_;  // a decode still under way is dropped
    if (_completer) _completer->release();
    _completer = nullptr;
    // Reaches only the atlas that the last decoded load named; its object stays in the map for a
    // reload to refill.
    if (auto atlas = getTextureAtlas(_atlasName)) atlas->texture()->disposeStorage();
}

// The map owns the document, so the pointer lasts only until a load of the same name replaces it.
const pugi::xml_document* ArmatureFactory::getSkeletonData(std::string_view name) const {
    auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : it->second.get();
}

std::shared_ptr<TextureAtlas> ArmatureFactory::getTextureAtlas(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

// Names come out sorted, as the map keeps them.
std::vector<std::string> ArmatureFactory::skeletonNames() const {
    std::vector<std::string> names;
    for (const auto& [name, skeleton] : skeletons_) names.push_back(name);
    return names;
}

}  // namespace emberlith::core::textures
