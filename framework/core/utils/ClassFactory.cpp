/*
 * Records a class, its constructor arguments, property values and method calls, then replays them
 * on a new object at each newInstance(). The replay constructs first, sets the properties next and
 * calls the methods last, so a call recorded before a property still runs after it.
 */
#include "framework/core/utils/ClassFactory.h"

#include <stdexcept>

namespace emberlith::core::utils {

ClassFactory::ClassFactory(ClassRef className_, Values cArgs) {
    setCArgs(std::move(cArgs));
    className = className_;
}

void ClassFactory::setCArgs(Values args) {
    if (args.size() > MAX_ARGUMENTS)
        throw std::logic_error("ClassFactory supports up to 10 constructor arguments");
    _cArgs = std::move(args);
}

// "className" and "cArgs" configure the factory itself and never reach the made object. Another
// name set twice is kept twice and applied in order.
void ClassFactory::set(std::string name, std::any value) {
    if (name == "className") {
        className = argAs<ClassRef>(value);
    } else if (name == "cArgs") {
        setCArgs(argAs<Values>(value));
    } else {
        _properties.push_back({std::move(name), std::move(value)});
    }
}

void ClassFactory::call(std::string name, Values parameters) {
    _functions.push_back({std::move(name), std::move(parameters)});
}

Instance ClassFactory::newInstance() const {
    if (!className) throw std::logic_error("ClassFactory has no class");
    Instance made = className->construct(_cArgs);
    for (const PropertyProxy& property : _properties) {
        // A nested factory runs again for each object made; a null factory pointer sets an empty
        // Instance.
        if (const auto* nested = std::any_cast<std::shared_ptr<ClassFactory>>(&property.value)) {
            made.setProperty(property.name, *nested ? (*nested)->newInstance() : Instance());
        } else if (const auto* nestedValue = std::any_cast<ClassFactory>(&property.value)) {
            made.setProperty(property.name, nestedValue->newInstance());
        } else {
            made.setProperty(property.name, property.value);
        }
    }
    for (const FunctionProxy& function : _functions) made.callMethod(function.name, function.parameters);
    return made;
}

}  // namespace emberlith::core::utils
