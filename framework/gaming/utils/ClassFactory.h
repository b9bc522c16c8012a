#pragma once
// ClassFactory: the game UI framework's deferred constructor, a class with its
// constructor arguments (up to ten) and the property assignments and method
// calls recorded on it, replayed on every new instance. The data renderer
// builds item renderers with it, the game its level generators and pooled
// items (see Factory).
//
//   auto level = std::make_shared<ClassFactory>(classOf<LevelFactory>());
//   level->set("giftPartRandomizer", std::make_shared<ClassFactory>(classOf<Randomizer>(), Values{1, 3}));
//   level->set("interval", 0.5);
//   level->call("prepare", {2});
//   auto generator = level->newInstanceAs<LevelFactory>();
//
// newInstance() constructs the class, applies every recorded assignment in
// recording order, then every recorded call in recording order (all
// assignments before all calls). A value that is itself a ClassFactory is
// replaced by a fresh newInstance() of it for every object, to any depth: held
// as std::shared_ptr<ClassFactory> it is the live factory (later recordings
// on it count), held by value it is a copy taken when recorded. Any other
// value is shared by every object made. Classes, properties and methods are
// those the class describes through the asset framework's class identity
// (framework/core/utils/ClassInfo.h). Misuse throws std::logic_error: more
// than ten constructor arguments, no class, an unknown property or method.
#include <any>
#include <memory>
#include <string>

#include "framework/core/utils/ClassFactory.h"
#include "framework/core/utils/ClassInfo.h"

namespace corvath::gaming::utils {

using emberlith::core::utils::ClassRef;
using emberlith::core::utils::Instance;
using emberlith::core::utils::NamedClass;
using emberlith::core::utils::Values;

class ClassFactory {
public:
    explicit ClassFactory(ClassRef classItem = nullptr, Values cArgs = {});

    ClassRef classItem() const { return impl_.className; }
    void setClassItem(ClassRef classItem) { impl_.className = classItem; }
    const Values& cArgs() const { return impl_.cArgs(); }
    void setCArgs(Values args) { impl_.setCArgs(std::move(args)); }

    // Records an assignment; "classItem" and "cArgs" set the factory's own.
    void set(std::string name, std::any value);
    // Records a call.
    void call(std::string name, Values params = {});

    Instance newInstance() const { return impl_.newInstance(); }
    template <NamedClass T>
    std::shared_ptr<T> newInstanceAs() const {
        return newInstance().as<T>();
    }

private:
    // The recording and replay are the asset framework's; this class keeps its
    // own names and expands its own nested factories.
    emberlith::core::utils::ClassFactory impl_;
};

}  // namespace corvath::gaming::utils
