/*
 * Registers the game's music and effects with the audio bundle and hands out the music players.
 * The platform decides how music is keyed: by a string id on Android, by an embedded sound class
 * elsewhere. Registration and the two music getters make that same choice, so a getter asks for a
 * key that was registered.
 */
#include "game/sounds/GameAudioBundle.h"

#include "framework/core/Emberlith.h"
#include "framework/core/consts/SystemType.h"
#include "game/sounds/GameMusicLodexClass.h"
#include "game/sounds/MenuMusicLodexClass.h"

namespace corvath::games::brambletap::sounds {

namespace {

using emberlith::core::Emberlith;
using emberlith::core::consts::SystemType;
using emberlith::core::utils::classOf;

bool onAndroid() {
    return Emberlith::current()->systemType() == SystemType::ANDROID;
}

struct Effect {
    // Doubles as the lookup key in the header's getter, so an id changed here must change there
    // too.
    const char* id;
    const char* path;
    int32_t players;
};

// In registration order.
constexpr Effect kEffects[] = {
    {"clickSound", "/sounds/click.mp3", 1},
    {"paperBoxSound", "/sounds/paper_box_sound.mp3", 1},
    {"woodBoxSound", "/sounds/wood_box_sound.mp3", 1},
    {"metalBoxSound", "/sounds/metal_box_sound.mp3", 1},
    {"unfreezeSound", "/sounds/unfreeze_sound.mp3", 1},
    {"freezeSound", "/sounds/freeze_sound.mp3", 1},
    {"candySound", "/sounds/candy_sound.mp3", 1},
    {"toyPartSound", "/sounds/toy_part_sound.mp3", 1},
    {"tntSound", "/sounds/tnt_sound.mp3", 1},
    {"candyJarSound", "/sounds/candy_jar_sound.mp3", 1},
    {"stampSound", "/sounds/stamp_sound.mp3", 1},
    {"energySound", "/sounds/energy_sound.mp3", 1},
    {"timePlusSound", "/sounds/time_plus_sound.mp3", 1},
    {"timeMinusSound", "/sounds/time_minus_sound.mp3", 1},
    {"slowTimeSound", "/sounds/slow_time_sound.mp3", 1},
    {"energyShieldSound", "/sounds/energy_shield_sound.mp3", 2},
    {"laserSound", "/sounds/laser_sound.mp3", 2},
};

}  // namespace

void GameAudioBundle::regAudio() {
    AudioBundle::regAudio();
    // One branch runs, so the other platform's music keys stay unregistered; a key changed here
    // must change in its getter below as well.
    if (onAndroid()) {
        regMusic("menuMusic", "/sounds/menu_music.ogg");
        regMusic("gameMusic", "/sounds/game_music.ogg");
    } else {
        regEmbededMusic(classOf<MenuMusicLodexClass>());
        regEmbededMusic(classOf<GameMusicLodexClass>());
    }
    for (const Effect& effect : kEffects) regSFX(effect.id, effect.path, effect.players);
}

// Tests the platform again on the call rather than remembering the branch regAudio() took; both
// must give the same answer.
GameAudioBundle::Player GameAudioBundle::menuMusic() {
    return onAndroid() ? getAudio("menuMusic") : getAudio(classOf<MenuMusicLodexClass>());
}

GameAudioBundle::Player GameAudioBundle::gameMusic() {
    return onAndroid() ? getAudio("gameMusic") : getAudio(classOf<GameMusicLodexClass>());
}

}  // namespace corvath::games::brambletap::sounds
