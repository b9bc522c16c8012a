#pragma once
// Value: what an observable value holds and what its change events carry. It
// is one of: null, a Boolean, a number (double), a text, an object held by
// std::shared_ptr, or a list (std::vector<Value>) held by std::shared_ptr.
// Objects and lists are shared, never copied: copying a Value copies the
// reference, and two Values are the same object or list only when they refer
// to one instance.
//
// Loose equality (looseEquals), which decides whether a new value is a change:
//   same kind      null = null; Booleans, numbers and texts by value (NaN equals
//                  nothing, not even NaN); objects and lists by identity
//   number, text   the text is converted to a number first (toNumber)
//   Boolean, any   the Boolean counts as 0 or 1 and is compared again
//   otherwise      unequal (null equals only null; an object or a list equals
//                  no number, text or Boolean)
// So 0, false and "" equal one another and "0" equals 0 and false, while ""
// and "0" (two texts) differ.
//
// Truthiness (truthy): false for null, false, 0, NaN and ""; true for every
// other number and text and for every object and list, an empty list too.
//
// toNumber: null 0, false 0, true 1, a text read as a decimal literal (sign,
// digits, fraction, exponent), "Infinity" with an optional sign, or a "0x" hex
// integer, after trimming white space ("" and blanks give 0, anything else
// NaN); objects and lists NaN.
//
// Objects: any std::shared_ptr<T> (a null pointer makes null). as<T>() gives
// the object back as T when it was stored as exactly T, or, for a class that
// implements INamedProperties, as any class of its hierarchy (dynamic_cast);
// otherwise null. An object that implements INamedProperties also offers its
// named properties (properties()), which is how bindings follow a property of
// a held object (see INamedProperties.h).
//   Value flag = level->locked;          // an object: the BindableBoolean
//   flag.as<Bindable>();                 // the same object as its base
//   Value(0).looseEquals(false);         // true
//   Value::list({1, "a"});               // a new list
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "framework/gaming/binding/INamedProperties.h"

namespace corvath::gaming::binding {

using List = std::vector<Value>;

class Value {
public:
    enum class Kind { Null, Boolean, Number, Text, Object, List };

    Value() = default;
    // Out of line: GCC's maybe-uninitialized check misreads inlined moves of
    // a variant that holds nothing.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) Value(N n)
        : data_(static_cast<double>(n)) {}
    Value(const char* text) : data_(std::string(text ? text : "")) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    // A reference to an existing list (null makes null).
    Value(std::shared_ptr<List> list) {
        if (list) data_ = std::move(list);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, List>) Value(std::shared_ptr<T> object) {
        if (object) data_ = ObjectRef::of(std::move(object));
    }
    // Raw pointers would silently become Booleans; hold objects by shared_ptr.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) Value(T*)
    = delete;

    // A new list holding copies of these items.
    static Value list(List items = {});

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isList() const { return kind() == Kind::List; }

    // The held Boolean (false for any other kind).
    bool boolean() const { return isBoolean() && std::get<bool>(data_); }
    // The held number (NaN for any other kind; see toNumber for conversion).
    double number() const;
    // The held text (empty for any other kind).
    const std::string& text() const;
    // The held list (null for any other kind).
    std::shared_ptr<List> listRef() const {
        return isList() ? std::get<std::shared_ptr<List>>(data_) : nullptr;
    }
    // The held object as T, or null (see above).
    template <class T>
    std::shared_ptr<T> as() const;
    // The held object's named properties, or null.
    INamedProperties* properties() const {
        return isObject() ? std::get<ObjectRef>(data_).properties : nullptr;
    }

    bool truthy() const;
    bool looseEquals(const Value& other) const;
    double toNumber() const;
    static double toNumber(std::string_view text);
    // A short text for messages: "null", "true", "0.5", the text itself,
    // "[object]", "[list of 3]".
    std::string toText() const;

    // Strict equality: the same kind and the same value or instance (NaN
    // equals nothing). Lists use it to find an item.
    friend bool operator==(const Value& a, const Value& b) { return a.strictEquals(b); }
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    struct ObjectRef {
        std::shared_ptr<void> object;
        const void* identity = nullptr;  // the most derived object, so any base compares equal
        const std::type_info* type = nullptr;
        INamedProperties* properties = nullptr;

        template <class T>
        static ObjectRef of(std::shared_ptr<T> object);
    };

    bool strictEquals(const Value& other) const;

    std::variant<std::monostate, bool, double, std::string, ObjectRef, std::shared_ptr<List>> data_;
};

template <class T>
Value::ObjectRef Value::ObjectRef::of(std::shared_ptr<T> object) {
    using Plain = std::remove_cv_t<T>;
    ObjectRef ref;
    Plain* raw = const_cast<Plain*>(object.get());
    if constexpr (std::is_polymorphic_v<Plain>)
        ref.identity = dynamic_cast<const void*>(raw);
    else
        ref.identity = raw;
    ref.type = &typeid(Plain);
    if constexpr (std::is_convertible_v<Plain*, INamedProperties*>) ref.properties = raw;
    ref.object = std::const_pointer_cast<Plain>(std::move(object));
    return ref;
}

template <class T>
std::shared_ptr<T> Value::as() const {
    if (!isObject()) return nullptr;
    const ObjectRef& ref = std::get<ObjectRef>(data_);
    if (*ref.type == typeid(std::remove_cv_t<T>)) return std::static_pointer_cast<T>(ref.object);
    if constexpr (std::is_polymorphic_v<T>) {
        if (ref.properties) {
            if (auto* cast = dynamic_cast<T*>(ref.properties)) return std::shared_ptr<T>(ref.object, cast);
        }
    }
    return nullptr;
}

inline std::optional<Value> INamedProperties::getProperty(std::string_view) const {
    return std::nullopt;
}
inline bool INamedProperties::setProperty(std::string_view, const Value&) {
    return false;
}

}  // namespace corvath::gaming::binding
