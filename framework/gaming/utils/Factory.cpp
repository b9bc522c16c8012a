/*
 * Keeps a stack of idle objects per type name, which getItem pops and cacheItem pushes. Objects
 * handed out are not tracked.
 */
#include "framework/gaming/utils/Factory.h"

#include <algorithm>

#include "framework/core/utils/Log.h"

namespace corvath::gaming::utils {

using emberlith::core::utils::Log;

void Factory::registerType(const std::string& type, std::shared_ptr<ClassFactory> factory) {
    itemTypes.insert_or_assign(type, FactoryItem{type, std::move(factory), {}});
}

Instance Factory::getItem(std::string_view type) {
    auto it = itemTypes.find(type);
    if (it == itemTypes.end()) return {};
    auto& cache = it->second.cache;
    // A pooled object comes back in the state it was returned in, without a replay of the
    // recordings. An empty pool registered with a null factory gives a null Instance.
    if (cache.empty()) return it->second.factory ? it->second.factory->newInstance() : Instance();
    Instance item = std::move(cache.back());
    cache.pop_back();
    return item;
}

void Factory::cacheItem(std::string_view type, const Instance& item) {
    if (!item) return;
    auto it = itemTypes.find(type);
    if (it == itemTypes.end()) {
        Log::error("Factory: cannot pool an object of the unregistered type {0}", type);
        return;
    }
    auto& cache = it->second.cache;
    // Searches the whole stack, so returning an object takes longer as the pool grows.
    if (std::find(cache.begin(), cache.end(), item) != cache.end()) {
        Log::error("Factory: the object is already pooled as {0}", type);
        return;
    }
    cache.push_back(item);
}

}  // namespace corvath::gaming::utils
