#pragma once
// TextureBundle: the asset bundle of GPU textures. A catalogue subclass
// declares its content once, in an overridden regTextures(), with the
// registration operations; nothing is read or drawn until load().
//
//   class MenuTextures : public TextureBundle {
//   public:
//       static constexpr std::string_view QUALIFIED_NAME = "com.example.textures::MenuTextures";
//   protected:
//       void regTextures() override {
//           regVectartTexture(textures::game::Cloud1);
//           regVectartTextureAtlas("menuAtlas", {&textures::game::Cloud2}, "../textures/Menu.xml");
//       }
//   };
//   auto menu = TextureBundle::get<MenuTextures>();   // the shared instance
//   menu->load()->then([menu] { image->setTexture(menu->getTexture(textures::game::Cloud1)); });
//
// One shared instance per subclass: get<T>() makes it with no arguments on
// first use and runs its regTextures() right after construction, once for the
// process. Any other instance of the class (std::make_shared<T>(), or one on
// the stack) forwards every operation to the shared one, registering and
// holding nothing itself; an instance owned by a shared_ptr that is used
// before any shared instance exists becomes the shared one. The subclass must
// be default-constructible and declare its QUALIFIED_NAME (its `name()`);
// using an instance of a class that get<T>() names nowhere in the program
// throws std::logic_error.
//
// Keys are symbol classes or string ids, in one key space: the first
// registration of a key wins, whatever its kind, and a later one logs a
// warning. Lookups search the map of their own kind and return null before the
// key's first build; after unload() they return the same objects, whose GPU
// storage is freed until the next full load fills them again in place.
//
// load(): a full load (every loader as one task on the shared texture thread,
// one task started per 1 ms tick) when nothing was loaded for the current GPU
// context (never loaded, unloaded, context lost or replaced); else a future
// that completes with the load under way, or on the next frame when the
// bundle is loaded. Progress counts one per loader. unload(), or a new full
// load, during a load drops the old load's queued work and frees its
// intermediate data; its waiters complete with the next load, or on the next
// frame after an unload. Files that cannot be read are logged and the load
// completes without them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/assets/IAssetBundle.h"
#include "framework/core/concurrency/GreenThread.h"
#include "framework/core/textures/DrawingOptions.h"
#include "framework/core/textures/ITextureLoader.h"
#include "framework/core/utils/ClassInfo.h"
#include "framework/core/utils/SharedPerClass.h"
#include "framework/core/utils/SingletonLocator.h"
#include "platform/display/GpuContext.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace pugi {
class xml_document;
}

namespace emberlith::core::async {
class Completer;
}

namespace emberlith::core::textures {

class ArmatureFactory;
using platform::display::Texture;
using platform::display::TextureAtlas;

// The trailing arguments of the bitmap and movie atlas registrations.
struct AtlasOptions {
    bool autoScale = true;         // scale the layout and draw at the texture scale
    bool checkPolicyFile = false;  // accepted and ignored
};

class TextureBundle : public assets::IAssetBundle, public std::enable_shared_from_this<TextureBundle> {
public:
    using TextureList = std::vector<std::shared_ptr<Texture>>;
    static constexpr std::string_view QUALIFIED_NAME = "com.emberlith.core.textures::TextureBundle";

    // Declares TextureBundle as the base of every subclass's class value, so
    // the shared instance can be found from any instance.
    template <class C>
    static void describeClass(utils::ClassBuilder<C>& c) {
        if constexpr (!std::is_same_v<C, TextureBundle>) c.template base<TextureBundle>();
    }

    // The shared instance of T, made and filled by its regTextures() on first use.
    template <utils::NamedClass T>
    static std::shared_ptr<T> get() {
        static_assert(std::is_base_of_v<TextureBundle, T>, "get<T>() takes a texture bundle class");
        auto shared = utils::SingletonLocator::getInstance<T>();
        shared->singleton();
        return shared;
    }

    explicit TextureBundle(bool generateMipMaps = false);
    ~TextureBundle() override;
    TextureBundle(const TextureBundle&) = delete;
    TextureBundle& operator=(const TextureBundle&) = delete;

    // The qualified name of the concrete class.
    std::string name() const override;
    std::shared_ptr<async::Future> load() override;
    void unload() override;

    // Null when nothing of that kind is filed under the key.
    std::shared_ptr<Texture> getTexture(const TextureKey& key);
    std::shared_ptr<TextureList> getTextureList(const TextureKey& key);
    std::shared_ptr<TextureAtlas> getTextureAtlas(const TextureKey& key);
    std::shared_ptr<ArmatureFactory> getArmatureFactory(const std::string& id);

    // emberlith_internal: the green thread of every texture bundle and atlas.
    static concurrency::GreenThread& thread();
    // Tests: a fresh thread on the current loop (shared instances are dropped
    // with utils::SingletonLocator::resetForTests()).
    static void resetForTests();

    // emberlith_internal: the create operations the loaders' build() calls on
    // the shared instance. A key filed already is filled anew in place: its
    // storage re-created in the current context (at the new size when the
    // scales changed since) and the data uploaded. Textures get the bundle's
    // mipmap flag and the root's content scale.
    void createTextureFromBitmapData(const TextureKey& key, const platform::vector::Bitmap& bitmap);
    // The bytes of a KTX (version 1) file of uncompressed RGBA8, uploaded unscaled.
    void createTextureFromByteArray(const TextureKey& key, std::span<const uint8_t> bytes);
    void createTextureFromBitmapDataList(
        const TextureKey& key, const std::vector<std::shared_ptr<platform::vector::Bitmap>>& bitmaps);
    // A filled atlas keeps its region objects; they take the places of the
    // new layout, so after a reload at other scales they have the new size
    // and scale.
    void createTextureAtlasFromBitmapData(const TextureKey& key, const platform::vector::Bitmap& sheet,
                                          const pugi::xml_document& layout);
    void createTextureAtlasFromByteArray(const TextureKey& key, std::span<const uint8_t> bytes,
                                         const pugi::xml_document& layout);
    // Completes when the factory has read the packed data.
    std::shared_ptr<async::Future> createTextureForArmature(const TextureKey& key,
                                                            std::span<const uint8_t> bytes,
                                                            bool autoScale = true);

protected:
    // Runs once per class, on the shared instance, right after it is made.
    virtual void regTextures() {}
    // Runs on the shared instance when a full load has built everything, just
    // before the load's waiters complete. Does nothing by default.
    virtual void onLoaded() {}

    // Registrations: on another instance each calls the same operation on the
    // shared one (so overrides run there too). A key registered already is
    // kept, and the new registration ignored with a warning.
    virtual void regVectartTexture(SymbolClass source, const DrawingOptions& options = {});
    virtual void regBitmapTexture(const std::string& id, const std::string& path,
                                  const DrawingOptions& options = {});
    // A KTX (version 1) file of uncompressed RGBA8.
    virtual void regGputexTexture(const std::string& id, const std::string& path);
    // An animated GIF or WebP: one frame makes a texture, several a texture list.
    virtual void regReelTexture(const std::string& id, const std::string& path,
                                const DrawingOptions& options = {});
    // A packed skeleton file (see ArmatureFactory).
    virtual void regArmatureFactory(const std::string& id, const std::string& path, bool autoScale = true);
    virtual void regBitmapTextureAtlas(const std::string& id, const std::string& bitmapPath,
                                       const std::string& xmlPath, const AtlasOptions& options = {});
    virtual void regGputexTextureAtlas(const std::string& id, const std::string& gputexPath,
                                       const std::string& xmlPath);
    virtual void regVectartTextureAtlas(const std::string& id, const std::vector<SymbolClass>& vectarts,
                                        const std::string& xmlPath, bool autoScale = true);
    virtual void regReelTextureAtlas(const std::string& id, const std::vector<std::string>& paths,
                                     const std::string& xmlPath, const AtlasOptions& options = {});

    // The shared instance of this instance's class (this one on the shared
    // instance), made and registered on first use.
    TextureBundle& singleton();

    const bool generateMipMaps;

private:
    struct LoadRun;

    template <class Loader, class... Args>
    void register_(const TextureKey& key, Args&&... args);
    std::shared_ptr<async::Future> joinLoad();
    std::vector<std::shared_ptr<async::Completer>> abortLoad();
    void onLoaderDone(const std::shared_ptr<ITextureLoader>& loader, uint64_t generation);
    void onLoaderBuilt(uint64_t generation);

    // The shared instance only:
    std::unordered_map<TextureKey, std::shared_ptr<ITextureLoader>, TextureKey::Hash> loaders;
    std::unordered_map<TextureKey, std::shared_ptr<Texture>, TextureKey::Hash> textures;
    std::unordered_map<TextureKey, std::shared_ptr<TextureList>, TextureKey::Hash> textureLists;
    std::unordered_map<TextureKey, std::shared_ptr<ArmatureFactory>, TextureKey::Hash> skelFactories;
    std::unordered_map<TextureKey, std::shared_ptr<TextureAtlas>, TextureKey::Hash> textureAtlases;
    std::string _name;
    // The context of the last full load; null before it and after unload().
    std::shared_ptr<platform::display::GpuContext> _context3d;

    friend class utils::SharedPerClass<TextureBundle>;  // resolves the shared instance it forwards to
    utils::SharedPerClass<TextureBundle> shared_;
    std::vector<TextureKey> loaderOrder_;  // registration order, the order of loading
    std::unique_ptr<LoadRun> run_;         // the full load under way
    uint64_t generation_ = 0;              // one per full load and per unload
};

}  // namespace emberlith::core::textures
