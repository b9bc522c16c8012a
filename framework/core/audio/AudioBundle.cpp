/*
 * Keeps a catalogue of sounds, pairing each key with a loader and a player, and fills the players
 * through tasks on one shared green thread. Public calls and registrations first resolve the
 * shared instance, which alone holds the state. A load opens a run that collects waiters and
 * counts finished loaders; each result passes through onLoaderDone, and the last one completes the
 * waiters. A generation number, raised by each started load and each unload, tells results of the
 * current run from stale ones.
 */
#include "framework/core/audio/AudioBundle.h"

#include <stdexcept>

#include "framework/core/Emberlith.h"
#include "framework/core/async/Completer.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/audio/MusicAndroid.h"
#include "framework/core/audio/MusicDefault.h"
#include "framework/core/audio/SFXPool.h"
#include "framework/core/audio/loaders/AudioLoader.h"
#include "framework/core/audio/loaders/EmbededAudioLoader.h"
#include "framework/core/consts/SystemType.h"
#include "framework/core/utils/Log.h"

namespace emberlith::core::audio {

using async::Completer;
using async::Future;
using loaders::AudioLoader;
using loaders::EmbededAudioLoader;
using loaders::IAudioLoader;
using utils::Log;

namespace {
std::unique_ptr<concurrency::GreenThread>& threadSlot() {
    static std::unique_ptr<concurrency::GreenThread> thread;
    return thread;
}
}  // namespace

AudioBundle::AudioBundle() = default;

AudioBundle::~AudioBundle() = default;

concurrency::GreenThread& AudioBundle::thread() {
    auto& slot = threadSlot();
    // Made on demand, so the first use after resetForTests gets a new thread.
    if (!slot) slot = std::make_unique<concurrency::GreenThread>();
    return *slot;
}

void AudioBundle::resetForTests() {
    threadSlot().reset();
}

AudioBundle& AudioBundle::singleton() {
    return shared_.resolve(*this, {"AudioBundle", "AudioBundle::get<T>()"}, [this] {
        AudioMixer::current();  // players need the mixer: throws before anything is registered
        // The name is set before the sounds are registered, because the duplicate warning prints
        // it.
        _name = utils::classOfObject(*this)->qualifiedName();
        regAudio();
    });
}

std::string AudioBundle::name() const {
    // Resolving the shared instance may create and fill it, hence the cast; the name is read from
    // there because other instances never set their own.
    return const_cast<AudioBundle*>(this)->singleton()._name;
}

// ---- registrations

bool AudioBundle::isRegistered(const AudioKey& key) const {
    if (!loaders.contains(key)) return false;
    Log::warn("Sound {0} is registered already; the later registration is ignored: {1}", key.text(), _name);
    return true;
}

// The two maps and the order list must stay in step: load and unload walk the list and look keys
// up with at(), which throws for a missing one. Callers check isRegistered first, since emplace
// would keep the old entry while the list gained a second one.
void AudioBundle::register_(const AudioKey& key, std::shared_ptr<IAudioLoader> loader,
                            std::shared_ptr<IAudio> player) {
    loaders.emplace(key, std::move(loader));
    audios.emplace(key, std::move(player));
    loaderOrder_.push_back(key);
}

std::shared_ptr<IAudio> AudioBundle::makeMusic(const std::string& path) const {
    if (Emberlith::current()->systemType() == consts::SystemType::ANDROID) return MusicAndroid::create(path);
    return MusicDefault::create();
}

void AudioBundle::regSFX(const std::string& id, const std::string& path, int32_t poolCount) {
    // A non-shared instance passes the call on and stores nothing. On the shared instance the
    // addresses match, so the call goes no further than one hop.
    if (AudioBundle& shared = singleton(); &shared != this) return shared.regSFX(id, path, poolCount);
    if (isRegistered(id)) return;
    register_(id, std::make_shared<AudioLoader>(id, path), std::make_shared<SFXPool>(poolCount, path));
}

void AudioBundle::regEmbededSFX(utils::ClassRef source, int32_t poolCount) {
    if (AudioBundle& shared = singleton(); &shared != this) return shared.regEmbededSFX(source, poolCount);
    if (!source) throw std::logic_error("An embedded sound needs its class");
    if (isRegistered(source)) return;
    register_(source, std::make_shared<EmbededAudioLoader>(source), std::make_shared<SFXPool>(poolCount));
}

void AudioBundle::regMusic(const std::string& id, const std::string& path) {
    if (AudioBundle& shared = singleton(); &shared != this) return shared.regMusic(id, path);
    if (isRegistered(id)) return;
    register_(id, std::make_shared<AudioLoader>(id, path), makeMusic(path));
}

void AudioBundle::regEmbededMusic(utils::ClassRef source) {
    if (AudioBundle& shared = singleton(); &shared != this) return shared.regEmbededMusic(source);
    if (!source) throw std::logic_error("An embedded sound needs its class");
    if (isRegistered(source)) return;
    register_(source, std::make_shared<EmbededAudioLoader>(source), makeMusic(""));
}

std::shared_ptr<IAudio> AudioBundle::getAudio(const AudioKey& id) {
    auto& map = singleton().audios;
    // Looked up with find, because operator[] would insert a null player for an unknown id, and a
    // later registration's emplace would then leave that null in place.
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// ---- load and unload

std::shared_ptr<Future> AudioBundle::load() {
    if (AudioBundle& shared = singleton(); &shared != this) return shared.load();
    // Must come before the loaded check: _loaded is set when a load starts, not when it ends, so a
    // second caller would otherwise be told after one frame that sounds still being read are
    // ready.
    if (run_) return joinLoad();
    if (_loaded || loaders.empty()) {
        _loaded = true;
        return Future::nextFrame();
    }
    _loaded = true;
    // A first load takes generation 1, an unload raises it to 2 and the next load takes 3; a task
    // queued by the first load then sees 3 instead of 1 and skips its read.
    const uint64_t generation = ++generation_;
    run_ = std::make_unique<LoadRun>(LoadRun{generation, loaderOrder_.size(), 0, {}});
    auto future = joinLoad();
    // Tasks hold the bundle weakly, so queued reads do not keep it alive; once it is gone they do
    // nothing.
    std::weak_ptr<AudioBundle> weak = weak_from_this();
    for (const AudioKey& key : loaderOrder_) {
        std::shared_ptr<IAudioLoader> loader = loaders.at(key);
        thread()
            .schedule([weak, loader, generation]() -> std::shared_ptr<Future> {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return nullptr;  // unloaded meanwhile
                return loader->load();
            })
            ->then([weak, loader, generation] {
                if (auto self = weak.lock()) self->onLoaderDone(loader, generation);
            });
    }
    return future;
}

std::shared_ptr<Future> AudioBundle::joinLoad() {
    auto waiter = std::make_shared<Completer>();
    run_->waiters.push_back(waiter);
    return waiter->future();
}

void AudioBundle::onLoaderDone(const std::shared_ptr<IAudioLoader>& loader, uint64_t generation) {
    const bool current = run_ && run_->generation == generation;
    if (current) {
        if (auto it = audios.find(loader->id()); it != audios.end())
            it->second->load(loader->id().text(), loader->data());
    }
    // Runs after the player has been given the data, and for stale results too, so an abandoned
    // read does not leave its loader unreleased.
    loader->release();
    if (!current) return;
    // With 4 sounds the first result reports 1 of 4, a ratio of 0.25. The fourth sends no progress
    // and completes the waiters instead.
    const async::Progress progress(static_cast<double>(++run_->done), static_cast<double>(run_->total));
    if (run_->done < run_->total) {
        for (const auto& waiter : run_->waiters) waiter->sendProgress(progress);
        return;
    }
    // The run is detached before any callback runs, so a waiter that calls load() again finds no
    // run to join and gets a next-frame future, and the waiter list cannot change under the loop.
    const auto finished = std::move(run_);
    for (const auto& waiter : finished->waiters) waiter->complete();
}

void AudioBundle::unload() {
    if (AudioBundle& shared = singleton(); &shared != this) return shared.unload();
    for (const AudioKey& key : loaderOrder_) audios.at(key)->unload();
    _loaded = false;
    // Raised even when no load is under way; any result still on its way from an earlier run no
    // longer matches and cannot refill a player emptied above.
    ++generation_;
    // Moving the run out leaves run_ null, so a load() right after this starts afresh instead of
    // joining the abandoned one. Its waiters complete just as after a full load, so their
    // callbacks cannot tell the two apart, and waiting a frame keeps those callbacks from running
    // inside unload().
    if (auto abandoned = std::move(run_)) {
        Future::nextFrame()->then([waiters = std::move(abandoned->waiters)] {
            for (const auto& waiter : waiters) waiter->complete();
        });
    }
}

}  // namespace emberlith::core::audio
