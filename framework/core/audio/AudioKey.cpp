/*
 * Gives a key's text, empty for a null class, and its hash, taken over the same variant that
 * operator== compares, so equal keys hash alike.
 */
#include "framework/core/audio/AudioKey.h"

#include <functional>

namespace emberlith::core::audio {

std::string AudioKey::text() const {
    if (const auto* source = std::get_if<utils::ClassRef>(&value_))
        return *source ? (*source)->qualifiedName() : std::string();
    return std::get<std::string>(value_);
}

size_t AudioKey::Hash::operator()(const AudioKey& key) const {
    return std::hash<std::variant<std::string, utils::ClassRef>>{}(key.value_);
}

}  // namespace emberlith::core::audio
