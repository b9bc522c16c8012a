#pragma once
// GameAudioBundle: the game's sound catalogue, the two pieces of music and
// the seventeen sound effects, loaded and unloaded by the screens' asset
// states. Like every audio bundle it is one shared instance per process: any
// instance forwards to it, and its players exist from the first instance on
// (they sound once the bundle has loaded). Make the first instance only after
// the framework root has started (the players need its mixer).
//
//   GameAudioBundle sounds;
//   sounds.clickSound()->play();
//   sounds.gameMusic()->play(2147483647);          // loops without end
//
// The music is read from "/sounds/menu_music.ogg" and "/sounds/game_music.ogg"
// on "android" (ids "menuMusic" and "gameMusic") and is compiled into the
// program everywhere else (keyed by MenuMusicLodexClass and
// GameMusicLodexClass), so no music file is read there. Each effect is a
// round-robin pool read from "/sounds/<file>.mp3": one player, so a replay
// restarts it, except "energyShieldSound" and "laserSound", which have two and
// can overlap themselves once. A file that cannot be read is logged by the
// loader and leaves its players silent.
#include <memory>
#include <string_view>

#include "framework/core/audio/AudioBundle.h"

namespace corvath::games::brambletap::sounds {

class GameAudioBundle : public emberlith::core::audio::AudioBundle {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.sounds::GameAudioBundle";

    using Player = std::shared_ptr<emberlith::core::audio::IAudio>;

    // The music player of the current platform kind.
    Player menuMusic();
    Player gameMusic();

    Player clickSound() { return getAudio("clickSound"); }
    Player paperBoxSound() { return getAudio("paperBoxSound"); }
    Player woodBoxSound() { return getAudio("woodBoxSound"); }
    Player metalBoxSound() { return getAudio("metalBoxSound"); }
    Player unfreezeSound() { return getAudio("unfreezeSound"); }
    Player freezeSound() { return getAudio("freezeSound"); }
    Player candySound() { return getAudio("candySound"); }
    Player toyPartSound() { return getAudio("toyPartSound"); }
    Player tntSound() { return getAudio("tntSound"); }
    Player candyJarSound() { return getAudio("candyJarSound"); }
    Player stampSound() { return getAudio("stampSound"); }
    Player energySound() { return getAudio("energySound"); }
    Player timePlusSound() { return getAudio("timePlusSound"); }
    Player timeMinusSound() { return getAudio("timeMinusSound"); }
    Player slowTimeSound() { return getAudio("slowTimeSound"); }
    Player laserSound() { return getAudio("laserSound"); }
    Player energyShieldSound() { return getAudio("energyShieldSound"); }

protected:
    void regAudio() override;
};

}  // namespace corvath::games::brambletap::sounds
