#pragma once
// ClassFactory: a deferred constructor. It keeps a class, up to ten
// constructor arguments, and the property assignments and method calls
// recorded on it, and replays them on every new instance:
//
//   ClassFactory f(classOf<Randomizer>(), {1, 2});
//   f.set("x", 5);                      // recorded, not stored
//   f.call("start", {3});               // recorded
//   f.set("y", std::make_shared<ClassFactory>(classOf<Other>()));
//   Instance r = f.newInstance();       // Randomizer(1, 2); x = 5; y = new Other; start(3)
//
// newInstance() constructs the class with the arguments, then applies every
// recorded assignment in recording order (a value that is itself a
// ClassFactory, held as std::shared_ptr<ClassFactory> or by value, is replaced
// by a fresh newInstance() of it), then every recorded call in recording order:
// all assignments come before all calls. Any other value is shared by every
// object made. Properties and methods are the ones the class describes (see
// ClassInfo.h). Programming errors throw std::logic_error: more than ten
// constructor arguments, no class, an unknown property or method.
#include <any>
#include <string>
#include <vector>

#include "framework/core/utils/ClassInfo.h"

namespace emberlith::core::utils {

class ClassFactory {
public:
    static constexpr size_t MAX_ARGUMENTS = 10;

    explicit ClassFactory(ClassRef className = nullptr, Values cArgs = {});

    const Values& cArgs() const { return _cArgs; }
    void setCArgs(Values args);

    // Records an assignment; "className" and "cArgs" set the factory's own.
    void set(std::string name, std::any value);
    // Records a call.
    void call(std::string name, Values parameters = {});

    Instance newInstance() const;
    template <NamedClass T>
    std::shared_ptr<T> newInstanceAs() const {
        return newInstance().as<T>();
    }

    ClassRef className = nullptr;

private:
    struct PropertyProxy {
        std::string name;
        std::any value;
    };
    struct FunctionProxy {
        std::string name;
        Values parameters;
    };

    Values _cArgs;
    std::vector<PropertyProxy> _properties;
    std::vector<FunctionProxy> _functions;
};

}  // namespace emberlith::core::utils
