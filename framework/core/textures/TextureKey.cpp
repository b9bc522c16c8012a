#include "framework/core/textures/TextureKey.h"

namespace emberlith::core::textures {

const std::string& TextureKey::id() const {
    static const std::string none;
    return isSymbol() ? none : std::get<std::string>(value_);
}

std::string_view TextureKey::entryName() const {
    return isSymbol() ? symbol()->shortName : std::string_view(id());
}

std::string TextureKey::text() const {
    return isSymbol() ? std::string(symbol()->qualifiedName) : id();
}

size_t TextureKey::Hash::operator()(const TextureKey& key) const {
    // The low bit keeps a class apart from a string of the same hash.
    return key.isSymbol() ? (std::hash<SymbolClass>{}(key.symbol()) << 1)
                          : (std::hash<std::string>{}(key.id()) << 1) | 1;
}

}  // namespace emberlith::core::textures
