#pragma once
// SystemManager: the one manager (GameGlobals::systemManager()) that turns the
// runtime's activation and deactivation and the GPU context's creation into
// SystemEvents, and keeps every registered model in a persistent key/value
// store of its own (named by the model's path, store path "/"), opened anew
// for each operation.
//
// Deactivation (only on "ios", "android" and "desktop"), in this order:
//   1. "deactivate" (its listeners, such as the navigator's pause, run first);
//   2. each model in registration order: sleep with its store's data, flush;
//   3. the current GPU list is stopped;
//   4. the AsyncManager is flushed; 5. the main juggler advances 10 s;
//   6. flushed again; 7. advanced 10 s again;
//   8. the stage's frame rate drops to 1.
// Activation: "contextLost" when the GPU surface has no context now, else
// "activate"; each model whose store holds something wakes up; the frame rate
// returns to GameGlobals::defaultFrameRate(); the current GPU list starts.
// Every creation or re-creation of the GPU context dispatches "contextCreate".
//
// A registered model loads one frame after registering (when its store holds
// something); should it be saved or put to sleep before that frame, it loads
// first, so stored progress is never overwritten by a model's defaults.
// A flush that fails is logged and reported (saveModel returns false); the data
// stays in memory for the next flush. A model whose load, wakeUp, save or sleep
// trips over stored data of the wrong shape (a JSON type error) is logged and
// skipped, and a failed save or sleep does not flush.
#include <memory>
#include <vector>

#include "framework/gaming/model/IStoreable.h"
#include "platform/display/EventDispatcher.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::core {

class GameApplication;

class SystemManager : public platform::display::EventDispatcher,
                      public std::enable_shared_from_this<SystemManager> {
public:
    // Made once (through std::make_shared), by GameGlobals' preinitialize,
    // while a runtime exists. The application shell is not owned.
    explicit SystemManager(GameApplication* app);
    ~SystemManager() override;

    // Saves every registered model (as saveModel does), then ends the
    // application; no "deactivate" is dispatched.
    void exit();
    // save with the model's store data, then flush; false when the flush (or
    // the save) failed. The model need not be registered.
    bool saveModel(model::IStoreable& model);
    // load with the store's data, when the store holds something.
    void loadModel(model::IStoreable& model);

    // Framework-internal: the model base registers and unregisters itself.
    // Models are kept in registration order and not owned.
    void addStoreable(model::IStoreable* model);
    void removeStoreable(model::IStoreable* model);

protected:
    void contextCreateHandler(platform::display::Event& event);
    void activateHandler(platform::display::Event& event);
    void deactivateHandler(platform::display::Event& event);

private:
    struct Registered {
        model::IStoreable* model;
        bool loadPending;
    };
    Registered* find(const model::IStoreable* model);
    // The model's pending first load, if it has one, now.
    void loadIfPending(model::IStoreable& model);
    // save or sleep with the model's store data, then the flush.
    bool writeStore(model::IStoreable& model, void (model::IStoreable::*write)(model::StoreData&),
                    const char* operation);

    GameApplication* app;  // not owned
    std::vector<Registered> models;
    platform::events::ScopedListener activate_, deactivate_, contextCreated_;
};

}  // namespace corvath::gaming::core
