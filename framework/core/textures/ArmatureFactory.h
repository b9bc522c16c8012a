#pragma once
// ArmatureFactory: the skeletal kind's factory, one per registered id, kept by
// its bundle for the process and filled anew by every full load. It reads our
// packed skeleton file and keeps, by the skeleton's name, the skeleton
// document and an atlas of the skeleton's image; there is no bone animation.
//
// Packed file: "SKEL", a little-endian u32 version (1), then three sections,
// each a little-endian u32 byte count and the bytes: the skeleton document
// (XML whose root carries the skeleton's `name`), its atlas layout (the
// SubTexture form) and its image (any format SDL_image reads; of an animation,
// the first frame). pack() writes one.
//
// load(bytes, autoScale) scales the skeleton's x, y, pX and pY at every depth
// and the atlas's image and layout by the texture scale with autoScale, and
// completes once the image is decoded, on a later loop turn. Data that does not
// unpack, parse or decode logs "Loading rigging texture decode error: <why>"
// and the load completes without it. A reload fills the same atlas object in
// place; unload() frees its GPU storage only. load() without bytes throws
// std::invalid_argument.
#include <cstdint>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/async/Completer.h"
#include "platform/display/TextureAtlas.h"

namespace emberlith::core::textures {

class ArmatureFactory : public std::enable_shared_from_this<ArmatureFactory> {
public:
    ArmatureFactory() = default;
    ArmatureFactory(const ArmatureFactory&) = delete;
    ArmatureFactory& operator=(const ArmatureFactory&) = delete;

    std::shared_ptr<async::Future> load(std::span<const uint8_t> bytes, bool autoScale = true);
    void unload();

    // The skeleton document of a name, or null.
    const pugi::xml_document* getSkeletonData(std::string_view name) const;
    // The atlas of a skeleton's image, or null.
    std::shared_ptr<platform::display::TextureAtlas> getTextureAtlas(std::string_view name) const;
    std::vector<std::string> skeletonNames() const;

    static std::vector<uint8_t> pack(std::string_view skeletonXml, std::string_view atlasXml,
                                     std::span<const uint8_t> image);

    // Set by the bundle: textures of the atlases get mipmaps (recorded only).
    bool generateMipMaps = false;
    // Left false: the atlases are not drawn into.
    bool forRenderTarget = false;

private:
    std::shared_ptr<async::Future> failLater(const std::string& why);
    void onImage(uint64_t serial, const std::vector<uint8_t>& image);

    std::shared_ptr<async::Completer> _completer;
    std::string _atlasName;
    bool _autoScale = true;

    std::map<std::string, std::shared_ptr<pugi::xml_document>, std::less<>> skeletons_;
    std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>, std::less<>> atlases_;
    std::string waitingName_;    // the skeleton whose image is being decoded
    std::string waitingLayout_;  // its raw atlas layout
    uint64_t serial_ = 0;        // one per load and unload: a stale decode is dropped
};

}  // namespace emberlith::core::textures
