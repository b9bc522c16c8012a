/*
 * Hands the embedded game music bytes to the EmbeddedSound base at construction.
 */
#include "game/sounds/GameMusicLodexClass.h"

#include "game/sounds/EmbeddedMusic.h"

namespace corvath::games::brambletap::sounds {

GameMusicLodexClass::GameMusicLodexClass() : EmbeddedSound(embeddedGameMusic()) {}

}  // namespace corvath::games::brambletap::sounds
