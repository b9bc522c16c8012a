#pragma once
// The key of a texture bundle's registrations and lookups: an artwork symbol
// class (its descriptor, compared by identity) or a string id (compared by
// value). Symbol classes and string ids never collide, even when an id spells
// a symbol's name. A plain value type, cheap to copy and hashable.
//   bundle.getTexture(textures::game::Cloud1);   // by class
//   bundle.getTextureAtlas("GameItemsAtlas");    // by id
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/vector/SymbolInfo.h"

namespace emberlith::core::textures {

using platform::vector::SymbolClass;
using platform::vector::SymbolInfo;

class TextureKey {
public:
    TextureKey(SymbolClass symbol) : value_(symbol) {}
    TextureKey(const SymbolInfo& symbol) : value_(&symbol) {}
    TextureKey(std::string id) : value_(std::move(id)) {}
    TextureKey(const char* id) : value_(std::string(id)) {}
    TextureKey(std::string_view id) : value_(std::string(id)) {}

    bool isSymbol() const { return std::holds_alternative<SymbolClass>(value_); }
    // The symbol class, or null for a string id.
    SymbolClass symbol() const { return isSymbol() ? std::get<SymbolClass>(value_) : nullptr; }
    // The string id, or an empty string for a symbol class.
    const std::string& id() const;
    // The name of the key's atlas entry: a symbol's short class name, else the id.
    std::string_view entryName() const;
    // For log lines: a symbol's qualified name, else the id.
    std::string text() const;

    friend bool operator==(const TextureKey&, const TextureKey&) = default;

    struct Hash {
        size_t operator()(const TextureKey& key) const;
    };

private:
    std::variant<std::string, SymbolClass> value_;
};

}  // namespace emberlith::core::textures
