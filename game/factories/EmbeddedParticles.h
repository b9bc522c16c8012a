#pragma once
// The particle descriptions compiled into the program: the text of each
// game/factories/particles/<name>.xml, embedded by the build
// (EmbedParticles.cmake). Valid for the whole process.
#include <string_view>

namespace corvath::games::brambletap::factories {

// The description named so ("pickRed" for particles/pickRed.xml), or an empty
// text when there is none.
std::string_view embeddedParticle(std::string_view name);

}  // namespace corvath::games::brambletap::factories
