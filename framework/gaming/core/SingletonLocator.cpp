/*
 * Holds the instances in a function-local static map, which is created on first use and so is
 * ready even for calls made during static initialization.
 */
#include "framework/gaming/core/SingletonLocator.h"

#include <map>

namespace corvath::gaming::core {

namespace {

std::map<ClassRef, Instance>& singletons() {
    static std::map<ClassRef, Instance> instances;
    return instances;
}

}  // namespace

Instance SingletonLocator::getInstance(ClassRef classItem) {
    if (!classItem) throw std::logic_error("SingletonLocator needs a class");
    auto& instances = singletons();
    auto it = instances.find(classItem);
    // construct runs before the entry exists. If that constructor registers an instance of the
    // same class, emplace keeps and returns the earlier entry.
    if (it == instances.end()) it = instances.emplace(classItem, classItem->construct({})).first;
    return it->second;
}

void SingletonLocator::register_(ClassRef classItem, const Instance& instance) {
    if (classItem && instance) singletons().try_emplace(classItem, instance);
}

void SingletonLocator::resetForTests() {
    singletons().clear();
}

}  // namespace corvath::gaming::core
