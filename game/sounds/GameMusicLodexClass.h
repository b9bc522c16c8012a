#pragma once
// The game music compiled into the program: an embedded sound class, and
// its own key in GameAudioBundle wherever the music is not read from the
// packaged file (every platform kind but "android").
#include <string_view>

#include "framework/core/audio/EmbeddedSound.h"

namespace corvath::games::brambletap::sounds {

class GameMusicLodexClass : public emberlith::core::audio::EmbeddedSound {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.sounds::GameMusicLodexClass";

    GameMusicLodexClass();
};

}  // namespace corvath::games::brambletap::sounds
