#pragma once
// SFXAndroid: a sound-effect player on the native audio extension, used on
// "android". Made with create(), which registers it with the mixer as a sound
// effect; the first native player makes the one AudioInterface (10 streams).
//
// load(id, bytes) copies the bytes into application storage as "sounds/" +
// the id made a safe file name ("::" and every character but letters, digits,
// ".", "_" and "-" become "_"), then loads that file into the extension. The
// copy is written atomically and only when no file of the same size is there;
// when it cannot be written (logged), the packaged file given at creation is
// loaded instead, and without one the player stays silent. Players of one
// sound id share one native sound: the first loads it, the others take it
// from the class-level cache, and the last to unload it unloads it natively.
// Bytes that do not decode (their length is measured by decoding them) log
// "Decoding audio error: ..." and load nothing; no data loads nothing.
//
// play(loop, volume) starts one native stream at min(sfxVolume, own); with
// loop > 0 a timer restarts it every sound length, loop more times, counting
// afresh on every play. stop() stops the stream and the timer; unload() also
// drops the player's sound id (a play after it sounds nothing).
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/audio/IAudio.h"

namespace corvath::audio {
class AudioInterface;
}
namespace platform::runtime {
class Timer;
}

namespace emberlith::core::audio {

class SFXAndroid : public IAudio, public std::enable_shared_from_this<SFXAndroid> {
protected:
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<SFXAndroid> create(std::string packagedPath = "");
    SFXAndroid(Token, std::string packagedPath);
    ~SFXAndroid() override;

    void load(const std::string& sourceId, const AudioSource& source) override;
    void unload() override;
    void update() override;
    double volume() const override { return _volume; }
    void setVolume(double volume) override;
    void play(int32_t loop = 0, double volume = 1) override;
    void stop() override;
    void dispose() override;

    int32_t soundID() const { return _soundID; }
    double lengthMs() const { return _length; }

    // The storage file name of a sound id.
    static std::string storageName(const std::string& sourceId);
    // Tests: forgets the wrapper, the cache and the music list.
    static void resetForTests();

protected:
    template <class P, class... A>
    static std::shared_ptr<P> make(A&&... args) {
        auto player = std::make_shared<P>(Token{}, std::forward<A>(args)...);
        static_cast<SFXAndroid&>(*player).addToMixer();
        return player;
    }
    static corvath::audio::AudioInterface& audio();

    virtual void addToMixer();
    virtual void onTimer();
    // The native path to hand to the extension: the storage copy of the
    // bytes, else the packaged file, else an empty text.
    virtual std::string getSoundPath(const std::vector<uint8_t>& bytes);
    virtual double getActualVolume() const;

    struct CachedSound {
        int32_t soundID;
        int32_t players;  // holding it
        double lengthMs;
    };
    inline static std::shared_ptr<corvath::audio::AudioInterface> _audio;
    inline static std::map<std::string, CachedSound> _cache;

    int32_t _streamID = 0;
    int32_t _soundID = 0;
    std::shared_ptr<platform::runtime::Timer> _loopTimer;
    double _length = NAN;
    int32_t _loop = 0;
    double _volume = 1;
    std::string _sourceId;
    std::string packagedPath_;

private:
    void releaseSound();
};

}  // namespace emberlith::core::audio
