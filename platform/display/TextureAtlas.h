#pragma once
// Named regions of one sheet texture, read from an XML layout whose root holds
// `SubTexture` elements: name, x, y, width, height and the optional trim
// frame frameX, frameY, frameWidth, frameHeight, in sheet pixels. Each value
// is divided by the sheet's scale, so regions are in points. One sub-texture
// per entry is made at construction and kept for the atlas's life; they
// reference the sheet object, so refilling the sheet's storage shows through.
//
// Bad input never throws: a text that is not XML gives an empty atlas; an
// entry without a name, with a missing, non-numeric, negative or non-finite
// number, or with a value beyond the renderer's largest texture is skipped;
// each case logs one line. A duplicate name keeps its first entry. A region
// reaching past the sheet is clipped to it (the rest draws transparent).
//   TextureAtlas atlas(sheet, layoutText);
//   auto tex = atlas.getTexture("PaperBoxRed1");   // null when absent
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Rect.h"
#include "platform/display/Texture.h"

namespace pugi {
class xml_node;
}

namespace platform::display {

class TextureAtlas {
public:
    // One validated layout entry, in the layout's own units (sheet pixels).
    struct Entry {
        std::string name;
        Rect region;
        std::optional<Rect> frame;
    };

    // Reads and validates the entries of a layout (see above), in document
    // order. maxSize 0 takes the current renderer's largest texture.
    static std::vector<Entry> parseLayout(std::string_view xmlText, int maxSize = 0);
    static std::vector<Entry> parseLayout(const pugi::xml_node& root, int maxSize = 0);

    TextureAtlas(std::shared_ptr<Texture> sheet, std::string_view xmlText);
    TextureAtlas(std::shared_ptr<Texture> sheet, const pugi::xml_node& root);
    TextureAtlas(std::shared_ptr<Texture> sheet, const std::vector<Entry>& entries);

    // Every region named in the entries takes its entry's place at the sheet's
    // current scale, in the same object; regions the entries do not name stay
    // as they are and new names add nothing.
    void relayout(const std::vector<Entry>& entries);
    void relayout(const pugi::xml_node& root);

    // Exact name match; the same object on every call; null when absent.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // Names in layout order.
    std::vector<std::string> names() const;
    const std::shared_ptr<Texture>& texture() const { return sheet_; }

private:
    std::shared_ptr<Texture> sheet_;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> regions_;
};

}  // namespace platform::display
