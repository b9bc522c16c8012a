#pragma once
// SingletonLocator: one process-wide map from a class to its one instance. The
// first instance registered for a class wins for ever; later registrations are
// ignored. Asset bundles register themselves here, so the first instance of
// each bundle class becomes the shared one.
//
//   auto shared = SingletonLocator::getInstance<MenuTextures>(self);  // self, or the earlier one
//   auto model = SingletonLocator::getInstance<Model>();             // made with no arguments when missing
//
// `register` is a C++ keyword, hence `register_`. Entries live for the process;
// tests call resetForTests() to start from an empty map.
#include <memory>
#include <stdexcept>

#include "framework/core/utils/ClassInfo.h"

namespace emberlith::core::utils {

class SingletonLocator {
public:
    // The instance registered for className; when there is none, registers the
    // given instance, or a new one constructed with no arguments, and returns it.
    static Instance getInstance(ClassRef className, const Instance& instance = {});
    template <NamedClass T>
    static std::shared_ptr<T> getInstance(std::shared_ptr<T> instance = nullptr) {
        return typed<T>(getInstance(classOf<T>(), Instance(std::move(instance))));
    }

    // Registers only when nothing is registered for className.
    static void register_(ClassRef className, const Instance& classInstance);
    template <NamedClass T>
    static void register_(std::shared_ptr<T> classInstance) {
        register_(classOf<T>(), Instance(std::move(classInstance)));
    }

    static void resetForTests();

private:
    template <NamedClass T>
    static std::shared_ptr<T> typed(const Instance& instance) {
        auto object = instance.as<T>();
        if (!object)
            throw std::logic_error("Singleton of " + classOf<T>()->qualifiedName() + " has another class");
        return object;
    }
};

}  // namespace emberlith::core::utils
