/*
 * Records assignments and calls in the asset framework's factory, first turning nested factories
 * of this class into the type that one expands.
 */
#include "framework/gaming/utils/ClassFactory.h"

namespace corvath::gaming::utils {

namespace core = emberlith::core::utils;

ClassFactory::ClassFactory(ClassRef classItem, Values cArgs) : impl_(classItem, std::move(cArgs)) {}

// The factory's own two names are tested first, so a property of the built class with such a name
// cannot be recorded here. A null nested factory is recorded as a null pointer.
void ClassFactory::set(std::string name, std::any value) {
    if (name == "classItem") {
        setClassItem(core::argAs<ClassRef>(value));
    } else if (name == "cArgs") {
        setCArgs(core::argAs<Values>(value));
    } else if (const auto* nested = std::any_cast<std::shared_ptr<ClassFactory>>(&value)) {
        // Points at the nested factory's recordings and keeps that factory alive.
        impl_.set(std::move(name), *nested ? std::shared_ptr<core::ClassFactory>(*nested, &(*nested)->impl_)
                                           : std::shared_ptr<core::ClassFactory>());
    } else if (const auto* copy = std::any_cast<ClassFactory>(&value)) {
        // Copying impl_ is enough, as it is the whole state of a factory.
        impl_.set(std::move(name), std::make_shared<core::ClassFactory>(copy->impl_));
    } else {
        impl_.set(std::move(name), std::move(value));
    }
}

void ClassFactory::call(std::string name, Values params) {
    impl_.call(std::move(name), std::move(params));
}

}  // namespace corvath::gaming::utils
