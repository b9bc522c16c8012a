#pragma once
// A headless runtime for tests of the game's model: a started framework root
// (so the audio mixer exists), a GPU list whose main juggler runs the mixer's
// fades when a test advances it, the game UI framework's globals filled as
// the application shell fills them (one SystemManager, no shell), and the
// game's locale tables registered (none selected). Process-wide state
// (globals, singletons, the GPU surface) is reset around it.
//   support::GameModelRuntime rt;
//   auto model = std::make_shared<GameModel>();
//   rt.runFrames(1);                          // the model's first load
//   rt.store()->data();                       // the store "brambletap2013"
#include <memory>
#include <string>

#include "framework/core/audio/AudioMixer.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/consts/AppConsts.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/FrameworkRoot.h"

namespace support {

class GameModelRuntime {
    // Made first and destroyed last, around the runtime.
    struct Reset {
        Reset() { resetProcessState(); }
        ~Reset() { resetProcessState(); }
    };

public:
    GameModelRuntime() {
        corvath::gaming::core::GameGlobals::gp_internal::preinitialize(nullptr);
        using corvath::gaming::locale::LocaleBundle;
        for (std::string_view code : corvath::games::brambletap::consts::AppConsts::LOCALES)
            corvath::gaming::locale::LocaleManager::getInstance()->register_(
                std::make_shared<LocaleBundle>(std::string(code), "locale/" + std::string(code) + ".xml"));
        f.root.start();
        f.rt.advance(1000);
    }
    // The system manager goes before the runtime it listens to.
    ~GameModelRuntime() { corvath::gaming::core::GameGlobals::gp_internal::resetForTests(); }
    GameModelRuntime(const GameModelRuntime&) = delete;
    GameModelRuntime& operator=(const GameModelRuntime&) = delete;

    HeadlessRuntime& rt() { return f.rt; }
    corvath::gaming::core::SystemManager& manager() {
        return *corvath::gaming::core::GameGlobals::systemManager();
    }
    emberlith::core::audio::AudioMixer& mixer() { return *f.root.audioMixer(); }
    // Advances the main juggler alone (the mixer's fades), in seconds.
    void advanceJuggler(double sec) { gpu.juggler().advanceTime(sec); }
    void runFrames(int count) { f.rt.runFrames(count); }
    void setEpochMillis(double epochMs) { f.rt.loop().virtualClock().setEpochMillis(epochMs); }

    static std::shared_ptr<platform::runtime::KeyValueStore> store(
        const std::string& name = "brambletap2013") {
        return platform::runtime::KeyValueStore::open(name);
    }
    // Forgets the open stores, as a new process would: the next open reads the file.
    static void restartStores() { platform::runtime::KeyValueStore::resetForTests(); }

private:
    static void resetProcessState() {
        corvath::gaming::core::GameGlobals::gp_internal::resetForTests();
        corvath::gaming::core::SingletonLocator::resetForTests();
        emberlith::core::utils::SingletonLocator::resetForTests();
        platform::display::GpuSurface::instance().resetForTests();
    }

    Reset reset_;

public:
    FrameworkRoot f;
    platform::display::GpuList gpu{nullptr, {0, 0, 64, 64}};
};

}  // namespace support
