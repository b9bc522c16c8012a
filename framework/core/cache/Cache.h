#pragma once
// Cache: an object pool of one class, last in first out. getItem() hands back
// the object cached last, exactly as it was cached (the pool resets nothing),
// or, when the pool is empty, a new object built through the shared class
// factory with the given constructor arguments. cache() keeps an object while
// the pool holds fewer than `limit` objects and drops it otherwise.
//
//   Cache clouds(classOf<Cloud>());
//   auto cloud = clouds.getItemAs<Cloud>();
//   clouds.cache(cloud);
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/utils/ClassFactory.h"

namespace emberlith::core::cache {

using utils::ClassRef;
using utils::Instance;
using utils::Values;

class Cache {
public:
    explicit Cache(ClassRef className) : _className(className) {}

    Instance getItem(const Values& args = {});
    template <utils::NamedClass T>
    std::shared_ptr<T> getItemAs(const Values& args = {}) {
        return getItem(args).as<T>();
    }
    void cache(Instance item);

    int32_t limit = 2147483647;

private:
    static utils::ClassFactory& _factory();

    ClassRef _className;
    std::vector<Instance> _items;
};

}  // namespace emberlith::core::cache
