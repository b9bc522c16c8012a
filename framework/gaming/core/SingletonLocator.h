#pragma once
// SingletonLocator: the game UI framework's one instance per class (the
// AsyncManager, the LocaleManager, the game's model and its singletons). It is
// separate from the asset framework's locator, and its getInstance makes the
// instance itself.
//
//   SingletonLocator::register_<Model>(std::make_shared<GameModel>());   // before the first getInstance
//   auto model = SingletonLocator::getInstance<Model>();                 // the GameModel
//
// getInstance of a class with nothing registered constructs one with no
// arguments, registers it and returns it; register_ stores an instance only
// when the class has none yet (the first instance stays), so registering a
// derived instance under its base works only before the first getInstance of
// that base. Entries live for the process (`register` is a C++ keyword, hence
// the underscore); tests call resetForTests().
#include <memory>
#include <stdexcept>

#include "framework/core/utils/ClassInfo.h"

namespace corvath::gaming::core {

using emberlith::core::utils::classOf;
using emberlith::core::utils::ClassRef;
using emberlith::core::utils::Instance;
using emberlith::core::utils::NamedClass;

class SingletonLocator {
public:
    // A class without a no-argument constructor throws std::logic_error here.
    static Instance getInstance(ClassRef classItem);
    template <NamedClass T>
    static std::shared_ptr<T> getInstance() {
        auto instance = getInstance(classOf<T>()).template as<T>();
        if (!instance)
            throw std::logic_error("Singleton of " + classOf<T>()->qualifiedName() + " has another class");
        return instance;
    }

    static void register_(ClassRef classItem, const Instance& instance);
    template <NamedClass T>
    static void register_(std::shared_ptr<T> instance) {
        register_(classOf<T>(), Instance(std::move(instance)));
    }

    static void resetForTests();
};

}  // namespace corvath::gaming::core
