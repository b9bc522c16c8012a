/*
 * Turns an XML layout into named sub-textures of one sheet in two stages: parsing checks the
 * entries and keeps them in sheet pixels, and placing divides them by the sheet's scale. The
 * constructors that take XML delegate to the one that takes entries, and relayout moves the
 * regions already made through the same conversion. The scale is read when a region is placed, so
 * a sheet that changes scale must have its new one before relayout runs.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/display/RenderDevice.h"
#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
void logBad(const std::string& name, const std::string& why) {
    runtime::trace("[platform] atlas entry \"" + name + "\" skipped: " + why);
}

// The attribute as a finite, non-negative number no larger than maxSize;
// nullopt (with the reason) otherwise.
std::optional<double> number(const pugi::xml_node& e, const char* attr, int maxSize, std::string& why) {
    // The reason is written only on failure. Trailing spaces are accepted, so "12 " gives 12,
    // while "12px" is refused because parsing stops at the p.
    pugi::xml_attribute a = e.attribute(attr);
    const char* text = a.value();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && *end == ' ') ++end;
    if (!a || end == text || *end != '\0' || !std::isfinite(v)) {
        why = std::string(attr) + " is not a number";
        return std::nullopt;
    }
    // Frame offsets may be negative: the region sits at (-frameX, -frameY) in its frame, so frameX
    // -3 puts it 3 pixels in from the left.
    bool offset = std::string_view(attr) == "frameX" || std::string_view(attr) == "frameY";
    if (v < 0 && !offset) {
        why = std::string(attr) + " is negative";
        return std::nullopt;
    }
    // The magnitude is compared so that negative offsets are bounded too: with a limit of 4096,
    // -5000 is refused.
    if (std::abs(v) > maxSize) {
        why = std::string(attr) + " exceeds the largest texture (" + std::to_string(maxSize) + ")";
        return std::nullopt;
    }
    return v;
}
}  // namespace

std::vector<TextureAtlas::Entry> TextureAtlas::parseLayout(std::string_view xmlText, int maxSize) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!ok) {
        runtime::trace(std::string("[platform] atlas layout is not XML: ") + ok.description());
        return {};
    }
    return parseLayout(doc.document_element(), maxSize);
}

std::vector<TextureAtlas::Entry> TextureAtlas::parseLayout(const pugi::xml_node& root, int maxSize) {
    // Without a render device the limit falls back to 16384, so a layout can be parsed before one
    // exists.
    if (maxSize <= 0) maxSize = RenderDevice::current() ? RenderDevice::current()->maxTextureSize() : 16384;
    std::vector<Entry> out;
    for (pugi::xml_node e : root.children("SubTexture")) {
        std::string name = e.attribute("name").value();
        if (name.empty()) {
            logBad(name, "no name");
            continue;
        }
        std::string why;
        // All four are read before the test, so when several are bad the log names the last bad
        // one.
        auto x = number(e, "x", maxSize, why), y = number(e, "y", maxSize, why);
        auto w = number(e, "width", maxSize, why), h = number(e, "height", maxSize, why);
        if (!x || !y || !w || !h) {
            logBad(name, why);
            continue;
        }
        Entry entry{name, {*x, *y, *w, *h}, std::nullopt};
        // Either frame size makes the entry trimmed, and then both must be valid. A frameX or
        // frameY without a size is ignored.
        if (e.attribute("frameWidth") || e.attribute("frameHeight")) {
            auto fw = number(e, "frameWidth", maxSize, why), fh = number(e, "frameHeight", maxSize, why);
            // Absent offsets mean 0. They are looked up only when present because number() refuses
            // a missing attribute.
            std::optional<double> fx = 0.0, fy = 0.0;
            if (e.attribute("frameX")) fx = number(e, "frameX", maxSize, why);
            if (e.attribute("frameY")) fy = number(e, "frameY", maxSize, why);
            if (!fw || !fh || !fx || !fy) {
                logBad(name, why);
                continue;
            }
            entry.frame = Rect{*fx, *fy, *fw, *fh};
        }
        out.push_back(std::move(entry));
    }
    return out;
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> sheet, std::string_view xmlText)
    : TextureAtlas(std::move(sheet), parseLayout(xmlText)) {}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> sheet, const pugi::xml_node& root)
    : TextureAtlas(std::move(sheet), parseLayout(root)) {}

namespace {
// An entry's region and frame in the points of a sheet of that scale.
Texture::SubOptions placeOf(const TextureAtlas::Entry& e, double scale) {
    // At scale 0.5, a region at x 100 with width 40 becomes x 200 with width 80 in points.
    auto scaled = [scale](const Rect& r) {
        return Rect{r.x / scale, r.y / scale, r.width / scale, r.height / scale};
    };
    std::optional<Rect> frame;
    if (e.frame) frame = scaled(*e.frame);
    return {.region = scaled(e.region), .frame = frame};
}
}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> sheet, const std::vector<Entry>& entries)
    : sheet_(std::move(sheet)) {
    // With no sheet the atlas stays empty, which also keeps relayout from reaching sheet_, since
    // it finds no region to move.
    if (!sheet_) return;
    for (const Entry& e : entries) {
        if (getTexture(e.name)) continue;  // the first entry of a name wins
        regions_.emplace_back(e.name, Texture::fromTexture(sheet_, placeOf(e, sheet_->scale())));
    }
}

void TextureAtlas::relayout(const std::vector<Entry>& entries) {
    // Names already placed in this call, so that the first entry of a duplicate name wins here as
    // it does at construction. The views point into entries, which outlives them.
    std::vector<std::string_view> moved;
    for (const Entry& e : entries) {
        auto region = getTexture(e.name);
        if (!region || std::find(moved.begin(), moved.end(), e.name) != moved.end()) continue;
        region->moveRegion(placeOf(e, sheet_->scale()));
        moved.push_back(e.name);
    }
}

void TextureAtlas::relayout(const pugi::xml_node& root) {
    relayout(parseLayout(root));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    for (const auto& [n, t] : regions_)
        if (n == name) return t;
    return nullptr;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : regions_) out.push_back(n);
    return out;
}

}  // namespace platform::display
