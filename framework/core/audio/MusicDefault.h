#pragma once
// MusicDefault: a music player on the runtime's sound channels (every platform
// kind but "android"). As SFXDefault, but registered with the mixer as music
// and sounding at min(musicVolume, own). It follows the application's
// activation: on "deactivate" of the root's main display object a sounding
// track is stopped and marked paused; on "activate" a paused track starts
// again from its beginning with its last loop count, at the volume the mixer
// has restored by then (the mixer listens first). stop() clears the pause.
//   auto music = MusicDefault::create();
//   music->play(2147483647);          // loops without end
#include "framework/core/audio/ActivationListener.h"
#include "framework/core/audio/SFXDefault.h"

namespace emberlith::core::audio {

class MusicDefault : public SFXDefault {
public:
    static std::shared_ptr<MusicDefault> create();
    // Listens to the current root's main display object.
    explicit MusicDefault(Token token);

    void stop() override;
    void dispose() override;

    bool paused() const { return _paused; }

protected:
    void addToMixer() override;
    double getActualVolume() const override;
    virtual void onActivate();
    virtual void onDeactivate();

    bool _paused = false;

private:
    ActivationListener activation_;
};

}  // namespace emberlith::core::audio
