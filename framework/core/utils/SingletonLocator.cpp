/*
 * Holds the shared instances in one table keyed by class identity. Both ways in insert only where
 * no entry exists, so whichever runs first for a class settles its instance.
 */
#include "framework/core/utils/SingletonLocator.h"

#include <map>

namespace emberlith::core::utils {

namespace {

std::map<ClassRef, Instance>& singletons() {
    static std::map<ClassRef, Instance> map;
    return map;
}

}  // namespace

Instance SingletonLocator::getInstance(ClassRef className, const Instance& instance) {
    if (!className) throw std::logic_error("SingletonLocator needs a class");
    auto& map = singletons();
    if (auto it = map.find(className); it != map.end()) return it->second;
    // Construction finishes before anything is stored, so a constructor that throws leaves no
    // entry and a later call tries again.
    Instance made = instance ? instance : className->construct({});
    map.emplace(className, made);
    return made;
}

void SingletonLocator::register_(ClassRef className, const Instance& classInstance) {
    if (!className || !classInstance) return;
    singletons().emplace(className, classInstance);
}

void SingletonLocator::resetForTests() {
    singletons().clear();
}

}  // namespace emberlith::core::utils
