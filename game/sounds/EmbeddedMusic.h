#pragma once
// The two music files compiled into the program: the bytes of
// assets/sounds/menu_music.ogg and assets/sounds/game_music.ogg, embedded by
// the build (EmbedMusic.cmake) so that no music file is read where the music
// is embedded. Valid for the whole process.
#include <cstdint>
#include <span>

namespace corvath::games::brambletap::sounds {

std::span<const std::uint8_t> embeddedMenuMusic();
std::span<const std::uint8_t> embeddedGameMusic();

}  // namespace corvath::games::brambletap::sounds
