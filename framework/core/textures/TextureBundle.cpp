/*
 * Keeps a registry of loaders and the textures made from them, and fills the whole set for the
 * current GPU context. Registrations, lookups, load() and unload() called on any instance are
 * passed to the shared one found by singleton(). load() schedules a task for each loader on a
 * common green thread; a loader that is done is built and unloaded, and the last one built
 * completes the waiting futures. A generation number, raised by load() and unload(), turns
 * callbacks of an earlier run into no-ops. The create operations refill what is already filed
 * under a key, so pointers held elsewhere survive a reload.
 */
#include "framework/core/textures/TextureBundle.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "framework/core/async/Completer.h"
#include "framework/core/textures/ArmatureFactory.h"
#include "framework/core/textures/ArmatureLoader.h"
#include "framework/core/textures/AtlasBitmapLoader.h"
#include "framework/core/textures/AtlasGputexLoader.h"
#include "framework/core/textures/AtlasReelLoader.h"
#include "framework/core/textures/AtlasVectartLoader.h"
#include "framework/core/textures/BitmapLoader.h"
#include "framework/core/textures/GputexLoader.h"
#include "framework/core/textures/KtxImage.h"
#include "framework/core/textures/ReelLoader.h"
#include "framework/core/textures/TextureUtil.h"
#include "framework/core/textures/VectartLoader.h"
#include "framework/core/utils/Log.h"
#include "platform/display/GpuSurface.h"

namespace emberlith::core::textures {

using async::Completer;
using async::Future;
using async::Progress;
using platform::vector::Bitmap;
using utils::Log;

// The state of one load in progress; run_ holds it from load() until the last loader is built or
// the load is aborted. done counts loaders, including those that made nothing, and total is fixed
// at the start, so done reaches total even when files fail. Each future handed out has its own
// completer in waiters.
struct TextureBundle::LoadRun {
    uint64_t generation;
    size_t total;
    size_t done = 0;
    std::vector<std::shared_ptr<Completer>> waiters;
};

namespace {
// One slot for the whole process, so all bundles queue their loads on the same thread.
std::unique_ptr<concurrency::GreenThread>& threadSlot() {
    static std::unique_ptr<concurrency::GreenThread> thread;
    return thread;
}
}  // namespace

TextureBundle::TextureBundle(bool generateMipMaps) : generateMipMaps(generateMipMaps) {}

// Defined here, where LoadRun is a complete type, because run_ must be able to delete it.
TextureBundle::~TextureBundle() = default;

concurrency::GreenThread& TextureBundle::thread() {
    auto& slot = threadSlot();
    if (!slot) slot = std::make_unique<concurrency::GreenThread>();
    return *slot;
}

// Drops the common thread; the next call of thread() makes a fresh one.
void TextureBundle::resetForTests() {
    threadSlot().reset();
}

TextureBundle& TextureBundle::singleton() {
    return shared_.resolve(*this, {"TextureBundle", "TextureBundle::get<T>()"}, [this] {
        // Set before regTextures(), because register_() prints the name when a key is registered
        // twice.
        _name = utils::classOfObject(*this)->qualifiedName();
        regTextures();
    });
}

// Reads the name from the shared instance. The cast is needed because singleton() is not const.
std::string TextureBundle::name() const {
    return const_cast<TextureBundle*>(this)->singleton()._name;
}

// ---- registrations

template <class Loader, class... Args>
void TextureBundle::register_(const TextureKey& key, Args&&... args) {
    // The first registration of a key wins; a second one is logged and changes nothing.
    if (loaders.contains(key)) {
        Log::warn("Texture {0} is registered already; the later registration is ignored: {1}", key.text(),
                  _name);
        return;
    }
    loaders.emplace(key, std::make_shared<Loader>(std::forward<Args>(args)...));
    // Must hold the same keys as loaders: load() and abortLoad() walk this list and call
    // loaders.at(), which throws for a missing key.
    loaderOrder_.push_back(key);
}

// Like the other registrations, passes the call on when this is not the shared instance. On the
// shared one singleton() returns the object itself, so the forwarding ends after one step. The
// symbol class serves both as the key and as the source to draw.
void TextureBundle::regVectartTexture(SymbolClass source, const DrawingOptions& options) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regVectartTexture(source, options);
    register_<VectartLoader>(source, source, options);
}

void TextureBundle::regBitmapTexture(const std::string& id, const std::string& path,
                                     const DrawingOptions& options) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regBitmapTexture(id, path, options);
    register_<BitmapLoader>(id, id, path, options);
}

void TextureBundle::regGputexTexture(const std::string& id, const std::string& path) {
    if (TextureBundle& shared = singleton(); &shared != this) return shared.regGputexTexture(id, path);
    register_<GputexLoader>(id, id, path);
}

void TextureBundle::regReelTexture(const std::string& id, const std::string& path,
                                   const DrawingOptions& options) {
    if (TextureBundle& shared = singleton(); &shared != this) return shared.regReelTexture(id, path, options);
    register_<ReelLoader>(id, id, path, options);
}

void TextureBundle::regArmatureFactory(const std::string& id, const std::string& path, bool autoScale) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regArmatureFactory(id, path, autoScale);
    register_<ArmatureLoader>(id, id, path, autoScale);
}

void TextureBundle::regBitmapTextureAtlas(const std::string& id, const std::string& bitmapPath,
                                          const std::string& xmlPath, const AtlasOptions& options) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regBitmapTextureAtlas(id, bitmapPath, xmlPath, options);
    register_<AtlasBitmapLoader>(id, id, bitmapPath, xmlPath, options.autoScale, options.checkPolicyFile);
}

void TextureBundle::regGputexTextureAtlas(const std::string& id, const std::string& gputexPath,
                                          const std::string& xmlPath) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regGputexTextureAtlas(id, gputexPath, xmlPath);
    register_<AtlasGputexLoader>(id, id, gputexPath, xmlPath);
}

void TextureBundle::regVectartTextureAtlas(const std::string& id, const std::vector<SymbolClass>& vectarts,
                                           const std::string& xmlPath, bool autoScale) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regVectartTextureAtlas(id, vectarts, xmlPath, autoScale);
    register_<AtlasVectartLoader>(id, id, vectarts, xmlPath, autoScale);
}

void TextureBundle::regReelTextureAtlas(const std::string& id, const std::vector<std::string>& paths,
                                        const std::string& xmlPath, const AtlasOptions& options) {
    if (TextureBundle& shared = singleton(); &shared != this)
        return shared.regReelTextureAtlas(id, paths, xmlPath, options);
    register_<AtlasReelLoader>(id, id, paths, xmlPath, options.autoScale, options.checkPolicyFile);
}

// ---- lookups

namespace {
// Returns null for an unknown key and leaves the map unchanged, where operator[] would add an
// empty entry.
template <class Map>
typename Map::mapped_type find(const Map& map, const TextureKey& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
}  // namespace

// Null until a load has built the texture. After unload() the same object is still returned, but
// its storage is disposed until the next load refills it.
std::shared_ptr<Texture> TextureBundle::getTexture(const TextureKey& key) {
    return find(singleton().textures, key);
}
std::shared_ptr<TextureBundle::TextureList> TextureBundle::getTextureList(const TextureKey& key) {
    return find(singleton().textureLists, key);
}
std::shared_ptr<TextureAtlas> TextureBundle::getTextureAtlas(const TextureKey& key) {
    return find(singleton().textureAtlases, key);
}
std::shared_ptr<ArmatureFactory> TextureBundle::getArmatureFactory(const std::string& id) {
    return find(singleton().skelFactories, id);
}

// ---- load and unload

std::shared_ptr<Future> TextureBundle::load() {
    if (TextureBundle& shared = singleton(); &shared != this) return shared.load();
    const auto& current = platform::display::GpuSurface::instance().context();
    // True on the first call, after unload() and when the context was disposed or replaced.
    // Otherwise nothing has to be loaded again: the caller joins the run in progress or, without
    // one, gets a future for the next frame.
    const bool full = !_context3d || _context3d->isDisposed() || _context3d != current;
    if (!full) return run_ ? joinLoad() : Future::nextFrame();

    _context3d = current;
    // Whoever waited for a load cut short by this one waits for this one.
    std::vector<std::shared_ptr<Completer>> waiters = abortLoad();
    // The tasks capture this value and compare it with generation_ when they run, which is how
    // those of an aborted run recognise that they are out of date.
    const uint64_t generation = ++generation_;
    // Without loaders onLoaderBuilt() would never be called, so waiters taken over from an aborted
    // run are completed here.
    if (loaderOrder_.empty()) {
        Future::nextFrame()->then([waiters] {
            for (const auto& waiter : waiters) waiter->complete();
        });
        return Future::nextFrame();
    }
    run_ = std::make_unique<LoadRun>(LoadRun{generation, loaderOrder_.size(), 0, {}});
    for (const auto& waiter : waiters) {
        // Sets the waiter back to zero, since the new run starts over with its own total.
        waiter->sendProgress(Progress(0, double(run_->total)));
        run_->waiters.push_back(waiter);
    }
    // Joins before anything is scheduled, so this caller is in the waiter list whatever the tasks
    // report first.
    auto future = joinLoad();

    // The bundle must be owned by a shared_ptr; otherwise this pointer is empty and the tasks
    // below do nothing.
    std::weak_ptr<TextureBundle> weak = weak_from_this();
    for (const TextureKey& key : loaderOrder_) {
        // The loader is held by the bundle only: the task waits on the loader's
        // own future, so a strong hold here would keep a bundle dropped in the
        // middle of its load alive, loader and task holding each other.
        std::weak_ptr<ITextureLoader> weakLoader = loaders.at(key);
        thread()
            .schedule([weak, generation, weakLoader]() -> std::shared_ptr<Future> {
                auto self = weak.lock();
                auto loader = weakLoader.lock();
                if (!self || !loader || self->generation_ != generation) return nullptr;  // dropped
                return loader->load();
            })
            ->then([weak, generation, weakLoader] {
                auto self = weak.lock();
                auto loader = weakLoader.lock();
                // The generation is not compared here; onLoaderDone() does that, as the run may
                // have changed while the loader was working.
                if (self && loader) self->onLoaderDone(loader, generation);
            });
    }
    return future;
}

// Adds a waiter to the current run, so run_ must be set. The present count is sent at once to give
// a late caller the true state: with 3 of 8 loaders built it starts at Progress(3, 8).
std::shared_ptr<Future> TextureBundle::joinLoad() {
    auto waiter = std::make_shared<Completer>();
    waiter->sendProgress(Progress(double(run_->done), double(run_->total)));
    run_->waiters.push_back(waiter);
    return waiter->future();
}

// Ends the current run and returns its waiters uncompleted, because the callers differ: load()
// moves them to the new run, unload() completes them. Without a run no loader is touched and the
// list is empty.
std::vector<std::shared_ptr<Completer>> TextureBundle::abortLoad() {
    if (!run_) return {};
    // Frees what the old load holds and stops its file reads; its queued tasks
    // see another generation and do nothing.
    for (const TextureKey& key : loaderOrder_) loaders.at(key)->unload();
    auto waiters = std::move(run_->waiters);
    run_.reset();
    return waiters;
}

void TextureBundle::onLoaderDone(const std::shared_ptr<ITextureLoader>& loader, uint64_t generation) {
    // Drops a result that belongs to an aborted run.
    if (!run_ || generation != generation_) return;
    std::shared_ptr<Future> building = loader->build(*this);
    // Must follow build(), which reads the data freed here. It runs even while building goes on,
    // so a build that finishes later cannot count on the loader's data.
    loader->unload();
    // A null future means that building is over, so the loader is counted at once.
    if (!building) return onLoaderBuilt(generation);
    building->then([weak = weak_from_this(), generation] {
        if (auto self = weak.lock()) self->onLoaderBuilt(generation);
    });
}

// Counts one loader as finished, whether or not it made anything, and tells the waiters. With the
// last one the run is closed before anyone is told.
void TextureBundle::onLoaderBuilt(uint64_t generation) {
    if (!run_ || generation != generation_) return;
    const Progress progress(double(++run_->done), double(run_->total));
    // Copied: a waiter's reaction may start another load or unload this bundle.
    const auto waiters = run_->waiters;
    const bool complete = run_->done == run_->total;
    if (complete) {
        // Closed before onLoaded() and the waiters react, so a load() called from there neither
        // joins nor aborts the finished run.
        run_.reset();
        onLoaded();
    }
    // All waiters get the progress first, so each has seen done equal to total before its future
    // completes.
    for (const auto& waiter : waiters) waiter->sendProgress(progress);
    if (complete)
        for (const auto& waiter : waiters) waiter->complete();
}

void TextureBundle::unload() {
    if (TextureBundle& shared = singleton(); &shared != this) return shared.unload();
    std::vector<std::shared_ptr<Completer>> waiters = abortLoad();
    // Raised even without a run, so callbacks still on their way find another generation.
    ++generation_;
    // Waiters of the load cut short are completed rather than left hanging, and only on the next
    // frame, when the disposal below is over.
    if (!waiters.empty())
        Future::nextFrame()->then([waiters] {
            for (const auto& waiter : waiters) waiter->complete();
        });
    // Only the storage is freed. The objects stay in their maps, where the create operations find
    // them by key at the next load.
    for (const auto& [key, texture] : textures) texture->disposeStorage();
    for (const auto& [key, list] : textureLists)
        for (const auto& texture : *list) texture->disposeStorage();
    for (const auto& [key, atlas] : textureAtlases) atlas->texture()->disposeStorage();
    for (const auto& [key, factory] : skelFactories) factory->unload();
    // Makes the next load() a full one even if the GPU context is still the same.
    _context3d = nullptr;
}

// ---- create operations

void TextureBundle::createTextureFromBitmapData(const TextureKey& key, const Bitmap& bitmap) {
    // Refills a filed texture in place, so code holding the pointer gets the new image without
    // another lookup.
    if (auto filed = find(textures, key)) return TextureUtil::restoreTexture(*filed, bitmap);
    textures.emplace(key, TextureUtil::newTexture(bitmap, generateMipMaps));
}

namespace {
// The compressed kind's image, or null (logged) when the bytes hold none.
std::shared_ptr<Bitmap> decodeGputex(std::span<const uint8_t> bytes, const TextureKey& key) {
    // The log line joins the reason and the key, as in "Truncated KTX file: hero" for a key whose
    // text is hero.
    auto image = KtxImage::decode(bytes);
    if (!image.bitmap)
        Log::error("Loading gputex texture decode error: {0}", image.error + ": " + key.text());
    return image.bitmap;
}
}  // namespace

void TextureBundle::createTextureFromByteArray(const TextureKey& key, std::span<const uint8_t> bytes) {
    // If decoding fails, a texture already filed under the key is left as it was.
    if (auto image = decodeGputex(bytes, key)) createTextureFromBitmapData(key, *image);
}

// Matches bitmaps to textures by position: a list of 3 given 5 bitmaps refills indexes 0 to 2 and
// appends two new textures. The list object stays the same, so a pointer from getTextureList()
// also sees the additions.
void TextureBundle::createTextureFromBitmapDataList(const TextureKey& key,
                                                    const std::vector<std::shared_ptr<Bitmap>>& bitmaps) {
    std::shared_ptr<TextureList> list = find(textureLists, key);
    if (!list) list = textureLists.emplace(key, std::make_shared<TextureList>()).first->second;
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        if (i < list->size()) {
            TextureUtil::restoreTexture(*(*list)[i], *bitmaps[i]);
        } else {
            list->push_back(TextureUtil::newTexture(*bitmaps[i], generateMipMaps));
        }
    }
}

void TextureBundle::createTextureAtlasFromBitmapData(const TextureKey& key, const Bitmap& sheet,
                                                     const pugi::xml_document& layout) {
    if (auto filed = find(textureAtlases, key)) {
        TextureUtil::restoreTexture(*filed->texture(), sheet);
        // The regions follow a sheet that another scale has resized.
        filed->relayout(layout.document_element());
        return;
    }
    // A new atlas takes its regions from the root element of the layout, the same element
    // relayout() gets for one already filed.
    textureAtlases.emplace(key,
                           std::make_shared<TextureAtlas>(TextureUtil::newTexture(sheet, generateMipMaps),
                                                          layout.document_element()));
}

void TextureBundle::createTextureAtlasFromByteArray(const TextureKey& key, std::span<const uint8_t> bytes,
                                                    const pugi::xml_document& layout) {
    if (auto image = decodeGputex(bytes, key)) createTextureAtlasFromBitmapData(key, *image, layout);
}

// Files the factory before its load has finished, so getArmatureFactory() can return one that is
// still loading. A later load reuses the filed factory, and the caller gets the factory's own
// future to wait for.
std::shared_ptr<Future> TextureBundle::createTextureForArmature(const TextureKey& key,
                                                                std::span<const uint8_t> bytes,
                                                                bool autoScale) {
    std::shared_ptr<ArmatureFactory> factory = find(skelFactories, key);
    if (!factory) {
        factory = std::make_shared<ArmatureFactory>();
        // Copied from the bundle only when the factory is created, and before load() is called on
        // it.
        factory->generateMipMaps = generateMipMaps;
        skelFactories.emplace(key, factory);
    }
    return factory->load(bytes, autoScale);
}

}  // namespace emberlith::core::textures
