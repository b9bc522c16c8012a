#pragma once
// Factory: object pools by type name, each a stack over a ClassFactory. The
// game pools its falling items and particles here.
//
//   factory.registerType("com.example::Box", std::make_shared<ClassFactory>(classOf<Box>()));
//   auto box = factory.getItemAs<Box>("com.example::Box");   // the last one returned, else a new one
//   factory.cacheItem("com.example::Box", box);               // back onto the stack
//
// registerType replaces an earlier pool of that name together with its pooled
// objects. getItem of an unregistered type gives a null Instance. Pools never
// shrink except by getItem and have no size limit. Returning an object to a
// type that was never registered, or an object that is already in the pool,
// logs an error and changes nothing (so one object is never handed out twice).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/gaming/utils/ClassFactory.h"

namespace corvath::gaming::utils {

class Factory {
public:
    virtual ~Factory() = default;

    void registerType(const std::string& type, std::shared_ptr<ClassFactory> factory);
    Instance getItem(std::string_view type);
    template <NamedClass T>
    std::shared_ptr<T> getItemAs(std::string_view type) {
        return getItem(type).as<T>();
    }
    void cacheItem(std::string_view type, const Instance& item);

private:
    struct FactoryItem {
        std::string type;
        std::shared_ptr<ClassFactory> factory;
        std::vector<Instance> cache;
    };
    std::map<std::string, FactoryItem, std::less<>> itemTypes;
};

}  // namespace corvath::gaming::utils
