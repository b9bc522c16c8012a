#pragma once
// A started framework root for audio tests: a headless runtime (sounds go to
// its RecordingAudio) of the given platform kind, the native audio extension
// answered by a RecordingAudioExtension, a packaged-file root (a fresh one of
// its own unless one is given, such as the game's assets), a started GPU list
// whose main juggler runs the mixer's fades on the frames, and the
// process-wide audio state (shared bundles, the audio thread, the native
// players' wrapper, cache and music list) reset around each test.
//   support::AudioHarness h("android");
//   h.writeAsset("sounds/click.wav", support::soundfix::wav(100));
//   auto sounds = AudioBundle::get<MySounds>();
//   h.complete(sounds->load());
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/audio/SFXAndroid.h"
#include "framework/core/utils/SingletonLocator.h"
#include "platform/display/GpuList.h"
#include "platform/nativeaudio/RecordingAudioExtension.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/FrameworkRoot.h"
#include "support/ScopedEnv.h"
#include "support/TestPaths.h"

namespace support {

inline void resetAudioState() {
    emberlith::core::utils::SingletonLocator::resetForTests();
    emberlith::core::audio::AudioBundle::resetForTests();
    emberlith::core::audio::SFXAndroid::resetForTests();
}

class AudioHarness {
    struct Reset {
        Reset() { resetAudioState(); }
    };

public:
    explicit AudioHarness(const char* systemKind = "desktop", bool start = true, std::string assetDir = {})
        : assetDir_(assetDir.empty() ? support::makeTempDir("assets") : std::move(assetDir)),
          system_("PLATFORM_SYSTEM", systemKind) {
        if (!start) return;
        f.root.start();
        f.rt.advance(1000);
        gpu.start();
    }
    ~AudioHarness() { resetAudioState(); }

    emberlith::core::audio::AudioMixer& mixer() { return *f.root.audioMixer(); }
    platform::runtime::RecordingAudio& sound() {
        return static_cast<platform::runtime::RecordingAudio&>(f.rt.runtime().audio());
    }
    platform::nativeaudio::RecordingAudioExtension& ext() { return *ext_; }

    // A packaged file under this harness's asset root.
    void writeAsset(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const auto file = std::filesystem::path(assetDir_) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::string storagePath(const std::string& rel) const { return f.rt.storageDir() + "/" + rel; }

    // Runs the loop until the future completes (at most maxMs); whether it did.
    bool complete(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs = 2000) {
        auto done = std::make_shared<bool>(false);
        future->then([done] { *done = true; });
        for (double t = 0; !*done && t < maxMs; t += 1) f.rt.advance(1);
        return *done;
    }
    void advance(double ms) { f.rt.advance(ms); }
    void deactivate() {
        f.rt.runtime().simulateDeactivate();
        f.rt.advance(0);
    }
    void activate() {
        f.rt.runtime().simulateActivate();
        f.rt.advance(0);
    }

private:
    Reset reset_;
    std::string assetDir_;
    support::ScopedEnv assets_{"PLATFORM_ASSET_ROOT", assetDir_.c_str()};
    support::ScopedEnv system_;
    platform::nativeaudio::RecordingAudioExtension::Installed ext_ =
        platform::nativeaudio::RecordingAudioExtension::install();

public:
    support::FrameworkRoot f;
    platform::display::GpuList gpu{nullptr, {0, 0, 64, 64}};
};

}  // namespace support
