#pragma once
// MusicAndroid: a music player on the native audio extension's media player,
// used on "android". Registered with the mixer as music; sounds at
// min(musicVolume, own).
//
// load(id, bytes) copies the bytes into storage as SFXAndroid does, and
// hands the file to the media player under a media id: the position of its
// path in the class-level list of music paths, plus 1, so a path keeps its
// media id for the process. "loadMusic" is called when the track is not
// loaded (first load, or after its unload). Data other than bytes leaves the
// player as it was. play(loop, volume) plays the track once, or without end
// for loop > 0. unload() unloads the track and drops the player's media id.
//
// On "deactivate" of the root's main display object, a track that the
// extension reports playing is stopped and marked paused; on "activate" a
// paused track starts again from its beginning, at the volume the mixer has
// restored by then. stop() clears the pause.
#include <set>
#include <string>
#include <vector>

#include "framework/core/audio/ActivationListener.h"
#include "framework/core/audio/SFXAndroid.h"

namespace emberlith::core::audio {

class MusicAndroid : public SFXAndroid {
public:
    static std::shared_ptr<MusicAndroid> create(std::string packagedPath = "");
    // Listens to the current root's main display object.
    MusicAndroid(Token token, std::string packagedPath);

    void load(const std::string& sourceId, const AudioSource& source) override;
    void unload() override;
    void update() override;
    void play(int32_t loop = 0, double volume = 1) override;
    void stop() override;
    void dispose() override;

    bool paused() const { return _paused; }
    // The player's media id (0 when it has none).
    int32_t mediaID() const { return _soundID; }

protected:
    void addToMixer() override;
    double getActualVolume() const override;
    virtual void onActivate();
    virtual void onDeactivate();

    // The paths handed to the media player, in order of first load.
    inline static std::vector<std::string> _musics;
    // The media ids loaded into the media player now.
    inline static std::set<int32_t> loadedMedia_;
    bool _paused = false;

private:
    friend class SFXAndroid;  // resetForTests
    ActivationListener activation_;
};

}  // namespace emberlith::core::audio
