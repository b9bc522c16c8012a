#pragma once
// The key of an audio bundle's registrations and lookups: a string id for a
// sound read from a packaged file, or the class of an embedded sound (its
// ClassRef, compared by identity). Ids and classes never collide, even when an
// id spells a class's name. text() is what the players receive as the sound's
// id: the id itself, or the class's qualified name. A plain, hashable value.
//   bundle.getAudio("clickSound");
//   bundle.getAudio(utils::classOf<MenuMusic>());
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/utils/ClassInfo.h"

namespace emberlith::core::audio {

class AudioKey {
public:
    AudioKey(utils::ClassRef source) : value_(source) {}
    AudioKey(std::string id) : value_(std::move(id)) {}
    AudioKey(const char* id) : value_(std::string(id)) {}
    AudioKey(std::string_view id) : value_(std::string(id)) {}

    // The id, or the class's qualified name.
    std::string text() const;

    friend bool operator==(const AudioKey&, const AudioKey&) = default;

    struct Hash {
        size_t operator()(const AudioKey& key) const;
    };

private:
    std::variant<std::string, utils::ClassRef> value_;
};

}  // namespace emberlith::core::audio
