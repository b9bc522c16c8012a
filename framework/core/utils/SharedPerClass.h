#pragma once
// The asset bundles' "one shared instance per class" rule, kept in one place.
// The first instance of a concrete class that is resolved becomes the class's
// shared instance (through SingletonLocator, so the first one registered
// wins) and runs its registration hook exactly once; every other instance of
// that class forwards to it for ever.
//
//   Bundle& TextureBundle::singleton() {
//       return shared_.resolve(*this, {"TextureBundle", "TextureBundle::get<T>()"},
//                              [this] { regTextures(); });
//   }
//
// Only an instance owned by a shared_ptr can become the shared one; one on the
// stack always forwards (to a new default-constructed instance if need be).
// Base must derive from std::enable_shared_from_this<Base>.
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/utils/ClassInfo.h"
#include "framework/core/utils/SingletonLocator.h"

namespace emberlith::core::utils {

template <class Base>
class SharedPerClass {
public:
    struct Names {
        const char* base;      // "TextureBundle"
        const char* accessor;  // "TextureBundle::get<T>()": how a class should be reached
    };

    // The shared instance of self's class. `becomeShared` runs once, on the
    // instance that becomes it, while calls back into resolve() already answer
    // that instance; when it throws, the instance is left unresolved.
    template <class Fn>
    Base& resolve(Base& self, const Names& names, Fn&& becomeShared) {
        switch (role_) {
            case Role::Registering:
            case Role::Shared:
                return self;
            case Role::Forwarding:
                return *forwardTo_;
            case Role::Unresolved:
                break;
        }
        const ClassRef cls = classOfObject(self);
        if (!cls)
            throw std::logic_error(
                std::string(names.base) +
                " class is not registered: give it a QUALIFIED_NAME and reach it through " + names.accessor);
        Instance candidate;
        if (auto owned = self.weak_from_this().lock())
            candidate = Instance(std::shared_ptr<void>(owned, dynamic_cast<void*>(owned.get())), cls);
        auto shared = SingletonLocator::getInstance(cls, candidate).template as<Base>();
        if (!shared)
            throw std::logic_error("Singleton of " + cls->qualifiedName() + " is not a " + names.base);
        if (shared.get() == &self) {
            role_ = Role::Registering;
            try {
                becomeShared();
            } catch (...) {
                role_ = Role::Unresolved;
                throw;
            }
            role_ = Role::Shared;
            return self;
        }
        Base& target = shared->singleton();
        forwardTo_ = std::move(shared);
        role_ = Role::Forwarding;
        return target;
    }

private:
    enum class Role { Unresolved, Registering, Shared, Forwarding };

    Role role_ = Role::Unresolved;
    std::shared_ptr<Base> forwardTo_;  // the shared instance, on the others
};

}  // namespace emberlith::core::utils
