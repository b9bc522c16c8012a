/*
 * Composes a sheet bitmap from one or more sources at the places an XML layout gives. load() reads
 * the layout, onLayout() sizes the sheet, drawSources() schedules the drawing and completeWhen()
 * completes the load's future once that is done; build() then files the result and must run before
 * unload(), which drops the sheet. loadSerial_ marks the current load, and callbacks holding an
 * older number do nothing. The object must be owned by a shared_ptr, since the callbacks reach it
 * through weak_from_this().
 */
#include "framework/core/textures/AtlasLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/core/async/Completer.h"
#include "framework/core/async/GroupCompleter.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "platform/display/RenderDevice.h"

namespace emberlith::core::textures {

using async::Future;
using platform::display::Point;
using platform::display::Rect;
using platform::vector::Bitmap;
using utils::Log;

namespace {

// The entry's rectangle when its four numbers are finite and not negative.
std::optional<Rect> regionOf(const pugi::xml_node& entry) {
    double v[4];
    const char* names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const char* text = entry.attribute(names[i]).value();
        char* end = nullptr;
        v[i] = std::strtod(text, &end);
        // A missing attribute reads as empty text, so strtod consumes nothing and the entry is
        // refused. Text after a number is ignored: "12px" gives 12.
        if (end == text || !std::isfinite(v[i]) || v[i] < 0) return std::nullopt;
    }
    return Rect{v[0], v[1], v[2], v[3]};
}

int largestTexture() {
    const auto* device = platform::display::RenderDevice::current();
    // Without a device only the bitmap's own limit counts.
    return std::min(device ? device->maxTextureSize() : Bitmap::kMaxSize, Bitmap::kMaxSize);
}

}  // namespace

AtlasLoader::AtlasLoader(std::string id, std::vector<std::shared_ptr<ITextureLoader>> loaders,
                         std::string xmlPath, bool autoScale)
    : _loaders(std::move(loaders)), _id(std::move(id)), _xmlPath(std::move(xmlPath)), _autoScale(autoScale) {}

std::shared_ptr<async::Future> AtlasLoader::load(const LoadTarget&) {
    // Ends any earlier load first, so its sheet, layout and completer cannot mix with the new
    // ones.
    unload();
    completer_ = std::make_shared<async::Completer>();
    auto future = completer_->future();
    _xmlLoader = std::make_shared<AtlasXMLLoader>(_id, _xmlPath, _autoScale);
    // unload() releases the layout's completer, so this never runs for an old load.
    _xmlLoader->load()->then([this] { onLayout(); });
    return future;
}

std::shared_ptr<pugi::xml_document> AtlasLoader::layout() const {
    return _xmlLoader ? _xmlLoader->xml() : nullptr;
}

void AtlasLoader::onLayout() {
    const auto xml = layout();
    // Failures still complete the load, a frame later; build() then finds no sheet and makes
    // nothing.
    if (!xml) return completeWhen(Future::nextFrame());
    double right = 0, bottom = 0;
    // Entries with x 0, width 100.5 and x 90, width 20.7 reach 100.5 and 110.7, so the sheet
    // becomes 110 wide. Entries with unusable numbers do not count.
    for (pugi::xml_node entry : xml->document_element().children("SubTexture")) {
        if (auto region = regionOf(entry)) {
            right = std::max(right, region->right());
            bottom = std::max(bottom, region->bottom());
        }
    }
    double width = std::floor(right), height = std::floor(bottom);
    const int largest = largestTexture();
    if (width > largest || height > largest) {
        Log::error("Texture atlas {0} needs a sheet of {1} x {2} pixels; capped at {3}", _id, width, height,
                   largest);
        width = std::min<double>(width, largest);
        height = std::min<double>(height, largest);
    }
    if (width < 1 || height < 1) {
        Log::warn("Texture atlas {0} has no regions: {1}", _id, _xmlPath);
        return completeWhen(Future::nextFrame());
    }
    if (drawsIntoSheet())
        _bitmapData =
            std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = width, .height = height});
    drawSources();
}

void AtlasLoader::drawSources() {
    auto& thread = TextureBundle::thread();
    // A task of an unloaded (or replaced) load draws nothing.
    auto drawTask = [weak = weak_from_this(), serial = loadSerial_](std::shared_ptr<ITextureLoader> source,
                                                                    LoadTarget target) {
        auto self = weak.lock();
        // Checked when the task runs, not when it is queued, as the load may have been dropped in
        // between.
        return self && self->loadSerial_ == serial ? source->load(target) : nullptr;
    };
    // A lone source needs no entry of its own name and gets no position. The canvas is null when
    // drawsIntoSheet() is false.
    if (_loaders.size() == 1)
        return completeWhen(thread.schedule(drawTask, _loaders.front(), LoadTarget{_bitmapData}));
    std::vector<std::shared_ptr<Future>> drawn;
    const pugi::xml_node root = layout()->document_element();
    for (const auto& source : _loaders) {
        const std::string name(source->id().entryName());
        // The first entry of that name wins; one with unusable numbers is treated as missing.
        const pugi::xml_node entry = root.find_child_by_attribute("SubTexture", "name", name.c_str());
        const auto region = entry ? regionOf(entry) : std::nullopt;
        if (!region) {
            Log::warn("Texture atlas {0} has no entry {1}; it is not drawn", _id, name);
            continue;
        }
        drawn.push_back(
            thread.schedule(drawTask, source, LoadTarget{_bitmapData, Point{region->x, region->y}}));
    }
    // With every source skipped there is nothing to wait for, yet the load must complete; the
    // blank sheet is still built.
    if (drawn.empty()) return completeWhen(Future::nextFrame());
    completeWhen(async::GroupCompleter::create(std::move(drawn))->future());
}

void AtlasLoader::completeWhen(std::shared_ptr<Future> done) {
    done->then([weak = weak_from_this(), serial = loadSerial_] {
        auto self = weak.lock();
        if (!self || self->loadSerial_ != serial || !self->completer_) return;
        // Held locally because a listener may call unload(), which clears completer_.
        auto completer = self->completer_;
        completer->complete();
    });
}

void AtlasLoader::unload() {
    ++loadSerial_;
    // Sources let go of the borrowed sheet before it is disposed below.
    for (const auto& source : _loaders) source->unload();
    if (_xmlLoader) _xmlLoader->unload();
    _xmlLoader = nullptr;
    if (_bitmapData) _bitmapData->dispose();
    _bitmapData = nullptr;
    if (completer_) completer_->release();
    completer_ = nullptr;
}

std::shared_ptr<async::Future> AtlasLoader::build(TextureBundle& bundle) {
    // The null result tells the bundle there is nothing further to wait for.
    if (_bitmapData && layout()) bundle.createTextureAtlasFromBitmapData(_id, *_bitmapData, *layout());
    return nullptr;
}

}  // namespace emberlith::core::textures
