#pragma once
// The persisted-model contract. The system manager opens the model's store
// (named by path(), store path "/") and hands over its live data map:
//   load     one frame after registration and whenever loaded again, only when
//            the store holds something
//   wakeUp   on every activation, only when the store holds something
//   save     on SystemManager::saveModel and exit (then the store is flushed)
//   sleep    on every deactivation (then the store is flushed)
// The map is the store's own object: what save or sleep writes into it stays,
// keys the model does not know included. Stored data is outside input: read it
// with readStored (StoredValue.h) or check types before use.
#include <nlohmann/json.hpp>
#include <string>

namespace corvath::gaming::model {

using StoreData = nlohmann::ordered_json;

class IStoreable {
public:
    virtual ~IStoreable() = default;

    virtual void load(StoreData& data) = 0;
    virtual void save(StoreData& data) = 0;
    virtual void wakeUp(StoreData& data) = 0;
    virtual void sleep(StoreData& data) = 0;
    virtual const std::string& path() const = 0;
};

}  // namespace corvath::gaming::model
