/*
 * Reuses stored instances from the back of a list and builds new ones when it is empty.
 */
#include "framework/core/cache/Cache.h"

namespace emberlith::core::cache {

utils::ClassFactory& Cache::_factory() {
    static utils::ClassFactory factory;
    return factory;
}

Instance Cache::getItem(const Values& args) {
    if (!_items.empty()) {
        Instance item = std::move(_items.back());
        _items.pop_back();
        return item;
    }
    utils::ClassFactory& factory = _factory();
    // All caches share this factory, so class and arguments are set before each build.
    factory.className = _className;
    factory.setCArgs(args);
    return factory.newInstance();
}

void Cache::cache(Instance item) {
    if (static_cast<int64_t>(_items.size()) < limit) _items.push_back(std::move(item));
}

}  // namespace emberlith::core::cache
