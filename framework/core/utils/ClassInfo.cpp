/*
 * Keeps a process-wide table from C++ types to their class descriptions and carries out
 * construction, property, method and cast requests against them. Lookups start at the object's
 * class and climb base_ towards the root. At each step toBase_ moves the object pointer along with
 * the class, because stored setters and methods cast the void* straight to the class that
 * described them.
 */
#include "framework/core/utils/ClassInfo.h"

#include <unordered_map>

namespace emberlith::core::utils {

namespace {

// Classes register during static initialisation of other source files, so the map is built on
// first use rather than depending on initialisation order.
std::unordered_map<std::type_index, ClassRef>& registry() {
    static std::unordered_map<std::type_index, ClassRef> classes;
    return classes;
}

}  // namespace

namespace class_info_detail {

void throwMismatch(const std::type_info& wanted) {
    throw std::logic_error(std::string("Argument type mismatch: ") + wanted.name());
}

}  // namespace class_info_detail

ClassRef ClassInfo::registerClass(ClassRef info) {
    registry().emplace(info->type_, info);
    return info;
}

ClassRef ClassInfo::find(std::type_index type) {
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

bool ClassInfo::isSubclassOf(ClassRef other) const {
    for (ClassRef c = this; c; c = c->base_)
        if (c == other) return true;
    return false;
}

bool ClassInfo::hasConstructor(size_t argumentCount) const {
    return constructors_.count(argumentCount) > 0;
}

Instance ClassInfo::construct(const Values& args) const {
    auto it = constructors_.find(args.size());
    // Only the argument count picks the constructor; the types are checked afterwards, when the
    // stored function converts each argument with argAs.
    if (it == constructors_.end())
        throw std::logic_error("No constructor of " + qualifiedName_ + " takes " +
                               std::to_string(args.size()) + " arguments");
    return Instance(it->second(args), this);
}

void* ClassInfo::upcast(void* object, ClassRef to) const {
    for (ClassRef c = this; c; c = c->base_) {
        // Comparing before converting returns the pointer unchanged for the object's own class.
        // For a Cloud whose declared base is Sprite, the first pass converts Cloud to Sprite and
        // the second returns that pointer.
        if (c == to) return object;
        if (!c->toBase_) return nullptr;
        object = c->toBase_(object);
    }
    return nullptr;
}

void Instance::setProperty(std::string_view name, const std::any& value) const {
    void* object = object_.get();
    // The object must move before c does, since toBase_ belongs to the class being left. A derived
    // entry hides a base entry of the same name, and an empty Instance goes straight to the throw.
    for (ClassRef c = class_; c && object; object = c->toBase_ ? c->toBase_(object) : nullptr, c = c->base_) {
        if (auto it = c->properties_.find(name); it != c->properties_.end()) return it->second(object, value);
    }
    throw std::logic_error("Unknown property " + std::string(name) +
                           (class_ ? " of " + class_->qualifiedName() : ""));
}

void Instance::callMethod(std::string_view name, const Values& args) const {
    void* object = object_.get();
    for (ClassRef c = class_; c && object; object = c->toBase_ ? c->toBase_(object) : nullptr, c = c->base_) {
        if (auto it = c->methods_.find(name); it != c->methods_.end()) return it->second(object, args);
    }
    throw std::logic_error("Unknown method " + std::string(name) +
                           (class_ ? " of " + class_->qualifiedName() : ""));
}

}  // namespace emberlith::core::utils
