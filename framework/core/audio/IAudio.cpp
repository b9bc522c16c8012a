/*
 * Exposes a player's volume as the number "volume", so tweens reach it through the virtual
 * volume() and setVolume(); other names go to PropertyHost.
 */
#include "framework/core/audio/IAudio.h"

namespace emberlith::core::audio {

bool IAudio::hasNumber(std::string_view name) const {
    return name == "volume" || PropertyHost::hasNumber(name);
}

double IAudio::getNumber(std::string_view name) const {
    return name == "volume" ? volume() : PropertyHost::getNumber(name);
}

void IAudio::setNumber(std::string_view name, double value) {
    if (name == "volume") return setVolume(value);
    PropertyHost::setNumber(name, value);
}

}  // namespace emberlith::core::audio
