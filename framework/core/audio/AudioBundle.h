#pragma once
// AudioBundle: the asset bundle of sound effects and music. A catalogue
// subclass declares its sounds once, in an overridden regAudio(); every
// player exists from its registration on (and can be fetched and played), but
// sounds only once the bundle has loaded.
//
//   class GameSounds : public AudioBundle {
//   public:
//       static constexpr std::string_view QUALIFIED_NAME = "com.example.sounds::GameSounds";
//   protected:
//       void regAudio() override {
//           AudioBundle::regAudio();
//           regSFX("clickSound", "/sounds/click.mp3");
//           regSFX("laserSound", "/sounds/laser.mp3", 2);     // a pool of 2 players
//           regMusic("menuMusic", "/sounds/menu_music.ogg");
//           regEmbededMusic(utils::classOf<GameMusic>());      // an EmbeddedSound class
//       }
//   };
//   auto sounds = AudioBundle::get<GameSounds>();           // the shared instance
//   sounds->load()->then([sounds] { sounds->getAudio("clickSound")->play(); });
//
// One shared instance per subclass: get<T>() makes it with no arguments on
// first use and runs its regAudio() right after construction, once for the
// process. Any other instance of the class (std::make_shared<T>(), or one on
// the stack) forwards every operation to the shared one, holding nothing
// itself; an instance owned by a shared_ptr that is used before any shared
// instance exists becomes the shared one. The subclass must be
// default-constructible and declare its QUALIFIED_NAME (its `name()`). The
// players register with the root's mixer, so the shared instance may be made
// only after Emberlith.start() has completed (else std::logic_error).
//
// Players: regSFX and regEmbededSFX make an SFXPool (SFXAndroid players on
// "android", SFXDefault elsewhere); regMusic and regEmbededMusic make a
// MusicAndroid on "android", else a MusicDefault. The first registration of
// an id wins; a later one is ignored with a warning.
//
// load(): one task per sound on the audio thread shared by every audio bundle
// (one task started per 1 ms tick); each read hands the player its data. The
// future completes when every sound is loaded, with progress counting one per
// sound; a load() while one runs completes with it; on a loaded bundle, or one
// without sounds, it completes on the next frame. unload() empties every
// player at once; reads still under way are then dropped when they finish, and
// waiters of the abandoned load complete on the next frame. Sound files that
// cannot be read or decoded are logged, their players stay silent, and the
// load completes all the same.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/assets/IAssetBundle.h"
#include "framework/core/audio/AudioKey.h"
#include "framework/core/audio/IAudio.h"
#include "framework/core/audio/loaders/IAudioLoader.h"
#include "framework/core/concurrency/GreenThread.h"
#include "framework/core/utils/ClassInfo.h"
#include "framework/core/utils/SharedPerClass.h"
#include "framework/core/utils/SingletonLocator.h"

namespace emberlith::core::async {
class Completer;
}

namespace emberlith::core::audio {

class AudioBundle : public assets::IAssetBundle, public std::enable_shared_from_this<AudioBundle> {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.emberlith.core.audio::AudioBundle";

    // Declares AudioBundle as the base of every subclass's class value, so
    // the shared instance can be found from any instance.
    template <class C>
    static void describeClass(utils::ClassBuilder<C>& c) {
        if constexpr (!std::is_same_v<C, AudioBundle>) c.template base<AudioBundle>();
    }

    // The shared instance of T, made and filled by its regAudio() on first use.
    template <utils::NamedClass T>
    static std::shared_ptr<T> get() {
        static_assert(std::is_base_of_v<AudioBundle, T>, "get<T>() takes an audio bundle class");
        auto shared = utils::SingletonLocator::getInstance<T>();
        shared->singleton();
        return shared;
    }

    AudioBundle();
    ~AudioBundle() override;
    AudioBundle(const AudioBundle&) = delete;
    AudioBundle& operator=(const AudioBundle&) = delete;

    // The qualified name of the concrete class.
    std::string name() const override;
    // The player registered under the id or embedded sound class, or null.
    std::shared_ptr<IAudio> getAudio(const AudioKey& id);
    std::shared_ptr<async::Future> load() override;
    void unload() override;

    // emberlith_internal: the green thread of every audio bundle.
    static concurrency::GreenThread& thread();
    // Tests: a fresh thread on the current loop (shared instances are dropped
    // with utils::SingletonLocator::resetForTests()).
    static void resetForTests();

protected:
    // Runs once per class, on the shared instance, right after it is made.
    virtual void regAudio() {}

    // Registrations: on another instance each calls the same operation on the
    // shared one. A pool count below 1 is taken as 1 (logged).
    virtual void regSFX(const std::string& id, const std::string& path, int32_t poolCount = 1);
    virtual void regEmbededSFX(utils::ClassRef source, int32_t poolCount = 1);
    virtual void regMusic(const std::string& id, const std::string& path);
    virtual void regEmbededMusic(utils::ClassRef source);

    // The shared instance of this instance's class (this one on the shared
    // instance), made and registered on first use.
    AudioBundle& singleton();

private:
    struct LoadRun {
        uint64_t generation;
        size_t total;
        size_t done = 0;
        std::vector<std::shared_ptr<async::Completer>> waiters;
    };

    // Warns when the key is taken.
    bool isRegistered(const AudioKey& key) const;
    void register_(const AudioKey& key, std::shared_ptr<loaders::IAudioLoader> loader,
                   std::shared_ptr<IAudio> player);
    std::shared_ptr<IAudio> makeMusic(const std::string& path) const;
    std::shared_ptr<async::Future> joinLoad();
    void onLoaderDone(const std::shared_ptr<loaders::IAudioLoader>& loader, uint64_t generation);

    // The shared instance only:
    std::unordered_map<AudioKey, std::shared_ptr<loaders::IAudioLoader>, AudioKey::Hash> loaders;
    std::unordered_map<AudioKey, std::shared_ptr<IAudio>, AudioKey::Hash> audios;
    std::string _name;
    bool _loaded = false;

    friend class utils::SharedPerClass<AudioBundle>;  // resolves the shared instance it forwards to
    utils::SharedPerClass<AudioBundle> shared_;
    std::vector<AudioKey> loaderOrder_;       // registration order, the order of loading
    std::unique_ptr<LoadRun> run_;            // the load under way
    uint64_t generation_ = 0;                 // one per load and per unload
};

}  // namespace emberlith::core::audio
