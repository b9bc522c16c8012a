/*
 * Spreads the plays of one sound over a fixed set of players, used in rotation. The constructor
 * picks one player type for the whole pool; after that play() reaches a single player, while the
 * other calls go to them all.
 */
#include "framework/core/audio/SFXPool.h"

#include "framework/core/Emberlith.h"
#include "framework/core/audio/SFXAndroid.h"
#include "framework/core/audio/SFXDefault.h"
#include "framework/core/consts/SystemType.h"
#include "framework/core/utils/Log.h"

namespace emberlith::core::audio {

SFXPool::SFXPool(int32_t count, const std::string& packagedPath) {
    // play() indexes the list and divides by its size, so the list must not be empty.
    if (count < 1) {
        utils::Log::warn("Sound pool of {0} players: 1 player is used", count);
        count = 1;
    }
    const Emberlith* root = Emberlith::current();
    const bool native = root && root->systemType() == consts::SystemType::ANDROID;
    for (int32_t i = 0; i < count; ++i) {
        if (native) {
            _sounds.push_back(SFXAndroid::create(packagedPath));
        } else {
            _sounds.push_back(SFXDefault::create());
        }
    }
}

void SFXPool::play(int32_t loop, double volume) {
    _volume = volume;
    _sounds[_index]->play(loop, volume);
    // With 3 players the index runs 0, 1, 2, then (2 + 1) % 3 = 0.
    _index = (_index + 1) % _sounds.size();
}

void SFXPool::setVolume(double volume) {
    _volume = volume;
    for (const auto& player : _sounds) player->setVolume(volume);
}

void SFXPool::load(const std::string& sourceId, const AudioSource& source) {
    // SFXDefault players given bytes each decode them again; given a decoded sound, they share it.
    for (const auto& player : _sounds) player->load(sourceId, source);
}

void SFXPool::unload() {
    for (const auto& player : _sounds) player->unload();
}

void SFXPool::update() {
    for (const auto& player : _sounds) player->update();
}

void SFXPool::stop() {
    for (const auto& player : _sounds) player->stop();
}

void SFXPool::dispose() {
    for (const auto& player : _sounds) player->dispose();
}

}  // namespace emberlith::core::audio
