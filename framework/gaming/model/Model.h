#pragma once
// The persisted model base: constructed with the name of its store, it
// registers itself with GameGlobals::systemManager(), which loads it one frame
// later (when its store holds something), wakes it on every activation, puts it
// to sleep on every deactivation and saves it on exit. load, save, sleep and
// wakeUp do nothing here; a derived model overrides them, calling the base
// first. It is an event dispatcher so that models can dispatch events.
//   class GameModel : public corvath::gaming::model::Model {
//   public:
//       GameModel() : Model("brambletap2013") {}
//       void save(StoreData& data) override { Model::save(data); data["muteMusic"] = muteMusic; }
//   };
// Constructed before the system manager exists (no application shell), the
// model is not registered and a warning is logged. Destroying a model
// unregisters it.
#include <string>
#include <string_view>

#include "framework/gaming/model/IStoreable.h"
#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::model {

class Model : public platform::display::EventDispatcher, public IStoreable {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.gaming.model::Model";

    explicit Model(std::string path);
    ~Model() override;

    void load(StoreData&) override {}
    void save(StoreData&) override {}
    void wakeUp(StoreData&) override {}
    void sleep(StoreData&) override {}
    const std::string& path() const override { return _path; }

private:
    std::string _path;
};

}  // namespace corvath::gaming::model
