/*
 * Hands the embedded menu music bytes to the EmbeddedSound base at construction.
 */
#include "game/sounds/MenuMusicLodexClass.h"

#include "game/sounds/EmbeddedMusic.h"

namespace corvath::games::brambletap::sounds {

MenuMusicLodexClass::MenuMusicLodexClass() : EmbeddedSound(embeddedMenuMusic()) {}

}  // namespace corvath::games::brambletap::sounds
