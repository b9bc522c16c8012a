#pragma once
// Class identity: the framework's stand-in for class values. A class that is
// used as a key (bundles, singletons, pools, texture and sound keys) or built
// by name (ClassFactory, Cache) declares its qualified name, "package.path::Class",
// as a static constant, and may describe its constructors, settable properties,
// methods and base class in a static `describeClass` hook:
//
//   class Cloud : public Sprite {
//   public:
//       static constexpr std::string_view QUALIFIED_NAME = "com.example.views::Cloud";
//       static void describeClass(ClassBuilder<Cloud>& c) {
//           c.base<Sprite>().constructor<double>().property("speed", &Cloud::setSpeed).method("start",
//           &Cloud::start);
//       }
//   };
//   ClassRef cloud = classOf<Cloud>();          // one ClassInfo per class, for the process
//   Instance made = cloud->construct({2.5});    // checked: make_shared<Cloud>(2.5)
//   std::shared_ptr<Cloud> c = made.as<Cloud>();
//
// A ClassRef (a pointer to the class's one ClassInfo) compares by identity and
// is the map key for "a class". A default-constructible class gets its
// no-argument constructor without describing it. Arguments and values travel
// as std::any and are converted by argAs<T>: exact types, any number to any
// number (NaN to an integer gives 0, out-of-range values are clamped), C
// strings to std::string, and an Instance to a shared_ptr or raw pointer of
// its class or a declared base. Misuse (an unknown property or method, a wrong
// argument count or type, no constructor for that many arguments) throws
// std::logic_error. Classes register when classOf<T>() is first instantiated
// anywhere in the program, so classOfObject() finds them by dynamic type.
#include <any>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/utils/Values.h"

namespace emberlith::core::utils {

class ClassInfo;
using ClassRef = const ClassInfo*;

template <class T>
concept NamedClass = requires {
    { T::QUALIFIED_NAME } -> std::convertible_to<std::string_view>;
};

template <NamedClass T>
ClassRef classOf();

// An object made from a class value, together with the class it was made (or
// stored) as; `as<T>()` gives it back typed.
class Instance {
public:
    Instance() = default;
    Instance(std::shared_ptr<void> object, ClassRef className)
        : object_(std::move(object)), class_(object_ ? className : nullptr) {}
    template <NamedClass T>
    Instance(std::shared_ptr<T> object) : Instance(std::shared_ptr<void>(std::move(object)), classOf<T>()) {}

    ClassRef classRef() const { return class_; }
    const std::shared_ptr<void>& object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Instance& other) const { return object_ == other.object_; }

    // The object as T when T is its class or one of its declared bases, else null.
    template <NamedClass T>
    std::shared_ptr<T> as() const;

    // Looked up on the object's class, then its bases; unknown names throw.
    void setProperty(std::string_view name, const std::any& value) const;
    void callMethod(std::string_view name, const Values& args = {}) const;

private:
    std::shared_ptr<void> object_;
    ClassRef class_ = nullptr;
};

template <class C>
class ClassBuilder;

class ClassInfo {
public:
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& qualifiedName() const { return qualifiedName_; }
    std::type_index type() const { return type_; }
    // The declared base class, or none.
    ClassRef base() const { return base_; }
    // True for this class and every class that derives from it.
    bool isSubclassOf(ClassRef other) const;

    bool hasConstructor(size_t argumentCount) const;
    Instance construct(const Values& args) const;

    // The pointer to an object of this class adjusted to the class `to` (this
    // class or a base), or null when `to` is not one of them.
    void* upcast(void* object, ClassRef to) const;

    // The registered class whose dynamic type this is, or none.
    static ClassRef find(std::type_index type);

private:
    template <class C>
    friend class ClassBuilder;
    friend class Instance;
    template <NamedClass T>
    friend ClassRef classOf();

    using Constructor = std::function<std::shared_ptr<void>(const Values&)>;
    using Setter = std::function<void(void*, const std::any&)>;
    using Method = std::function<void(void*, const Values&)>;

    ClassInfo(std::string_view qualifiedName, std::type_index type)
        : qualifiedName_(qualifiedName), type_(type) {}
    static ClassRef registerClass(ClassRef info);

    std::string qualifiedName_;
    std::type_index type_;
    ClassRef base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::map<size_t, Constructor> constructors_;
    std::map<std::string, Setter, std::less<>> properties_;
    std::map<std::string, Method, std::less<>> methods_;
};

namespace class_info_detail {

template <class T>
struct SharedElement {
    using type = void;
};
template <class T>
struct SharedElement<std::shared_ptr<T>> {
    using type = T;
};

[[noreturn]] void throwMismatch(const std::type_info& wanted);

template <class To, class From>
To clampNumber(From raw) {
    const auto value = +raw;  // bool and character types promote to int
    using V = decltype(value);
    if constexpr (std::is_same_v<To, bool>) {
        return value != V{};
    } else if constexpr (std::is_integral_v<To> && std::is_floating_point_v<V>) {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<V>(std::numeric_limits<To>::lowest()))
            return std::numeric_limits<To>::lowest();
        if (value >= static_cast<V>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    } else if constexpr (std::is_integral_v<To> && !std::is_same_v<To, char>) {
        if (std::cmp_less(value, std::numeric_limits<To>::lowest())) return std::numeric_limits<To>::lowest();
        if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

template <class To, class... From>
bool tryNumber(const std::any& value, To& out) {
    return (
        (std::any_cast<From>(&value) ? (out = clampNumber<To>(*std::any_cast<From>(&value)), true) : false) ||
        ...);
}

}  // namespace class_info_detail

// Converts an argument or value to the type a constructor, setter or method
// takes; throws std::logic_error("Argument type mismatch: ...") when it cannot.
template <class T>
std::remove_cvref_t<T> argAs(const std::any& value) {
    using D = std::remove_cvref_t<T>;
    namespace d = class_info_detail;
    if constexpr (std::is_same_v<D, std::any>) {
        return value;
    } else {
        if (const D* exact = std::any_cast<D>(&value)) return *exact;
        if constexpr (std::is_arithmetic_v<D>) {
            D out{};
            if (d::tryNumber<D, bool, char, signed char, unsigned char, short, unsigned short, int, unsigned,
                             long, unsigned long, long long, unsigned long long, float, double, long double>(
                    value, out))
                return out;
        } else if constexpr (std::is_same_v<D, std::string>) {
            if (const auto* text = std::any_cast<const char*>(&value)) return *text ? D(*text) : D();
            if (const auto* text = std::any_cast<std::string_view>(&value)) return D(*text);
        } else if constexpr (NamedClass<typename d::SharedElement<D>::type>) {
            if (!value.has_value() || std::any_cast<std::nullptr_t>(&value)) return nullptr;
            if (const auto* made = std::any_cast<Instance>(&value)) {
                if (!*made) return nullptr;
                if (auto typed = made->as<typename d::SharedElement<D>::type>()) return typed;
            }
        } else if constexpr (std::is_pointer_v<D> && NamedClass<std::remove_cv_t<std::remove_pointer_t<D>>>) {
            using E = std::remove_cv_t<std::remove_pointer_t<D>>;
            if (!value.has_value() || std::any_cast<std::nullptr_t>(&value)) return nullptr;
            if (const auto* shared = std::any_cast<std::shared_ptr<E>>(&value)) return shared->get();
            if (const auto* made = std::any_cast<Instance>(&value)) {
                if (!*made) return nullptr;
                if (auto typed = made->as<E>()) return typed.get();
            }
        }
        d::throwMismatch(typeid(D));
    }
}

// Describes a class C to its ClassInfo; handed to C::describeClass.
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>, "base<B>() needs a base class of C");
        info_.base_ = classOf<B>();
        info_.toBase_ = [](void* object) -> void* { return static_cast<B*>(static_cast<C*>(object)); };
        return *this;
    }

    // One constructor per argument count; a later one of the same count replaces it.
    template <class... A>
    ClassBuilder& constructor() {
        info_.constructors_[sizeof...(A)] = [](const Values& args) -> std::shared_ptr<void> {
            return [&]<size_t... I>(std::index_sequence<I...>) {
                return std::make_shared<C>(argAs<A>(args[I])...);
            }
            (std::index_sequence_for<A...>{});
        };
        return *this;
    }

    template <class A>
    ClassBuilder& property(std::string name, void (C::*setter)(A)) {
        info_.properties_[std::move(name)] = [setter](void* object, const std::any& value) {
            (static_cast<C*>(object)->*setter)(argAs<A>(value));
        };
        return *this;
    }
    template <class A>
    requires(!std::is_function_v<A>) ClassBuilder& property(std::string name, A C::*member) {
        info_.properties_[std::move(name)] = [member](void* object, const std::any& value) {
            static_cast<C*>(object)->*member = argAs<A>(value);
        };
        return *this;
    }
    ClassBuilder& property(std::string name, std::function<void(C&, const std::any&)> setter) {
        info_.properties_[std::move(name)] = [setter = std::move(setter)](void* object,
                                                                          const std::any& value) {
            setter(*static_cast<C*>(object), value);
        };
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...)) {
        return addMethod<A...>(std::move(name), [fn](C& object, auto&&... args) { (object.*fn)(args...); });
    }
    template <class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) const) {
        return addMethod<A...>(std::move(name), [fn](C& object, auto&&... args) { (object.*fn)(args...); });
    }
    ClassBuilder& method(std::string name, std::function<void(C&, const Values&)> fn) {
        info_.methods_[std::move(name)] = [fn = std::move(fn)](void* object, const Values& args) {
            fn(*static_cast<C*>(object), args);
        };
        return *this;
    }

private:
    template <class... A, class Call>
    ClassBuilder& addMethod(std::string name, Call call) {
        info_.methods_[name] = [call, name](void* object, const Values& args) {
            if (args.size() != sizeof...(A))
                throw std::logic_error("Wrong argument count for method " + name);
            [&]<size_t... I>(std::index_sequence<I...>) {
                call(*static_cast<C*>(object), argAs<A>(args[I])...);
            }
            (std::index_sequence_for<A...>{});
        };
        return *this;
    }

    ClassInfo& info_;
};

namespace class_info_detail {
// Instantiated with classOf<T>(): registers T at start-up, so that
// ClassInfo::find knows every class the program names.
template <NamedClass T>
inline const ClassRef registered = classOf<T>();
}  // namespace class_info_detail

template <NamedClass T>
ClassRef classOf() {
    static_cast<void>(&class_info_detail::registered<T>);
    static const ClassRef info = [] {
        static ClassInfo described(T::QUALIFIED_NAME, typeid(T));
        ClassBuilder<T> builder(described);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            builder.template constructor<>();
        if constexpr (requires { T::describeClass(builder); }) T::describeClass(builder);
        return ClassInfo::registerClass(&described);
    }();
    return info;
}

// The registered class of an object's dynamic type; for a non-polymorphic
// type, its static class. None when the dynamic type is not registered.
template <class T>
ClassRef classOfObject(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (ClassRef found = ClassInfo::find(typeid(object))) return found;
        if constexpr (NamedClass<T>) {
            if (typeid(object) == typeid(T)) return classOf<T>();
        }
        return nullptr;
    } else if constexpr (NamedClass<T>) {
        return classOf<T>();
    } else {
        return nullptr;
    }
}

template <NamedClass T>
std::shared_ptr<T> Instance::as() const {
    if (!object_ || !class_) return nullptr;
    void* adjusted = class_->upcast(object_.get(), classOf<T>());
    if (!adjusted) return nullptr;
    return std::shared_ptr<T>(object_, static_cast<T*>(adjusted));
}

}  // namespace emberlith::core::utils
