#pragma once
// Text helpers of the framework: numbered placeholders ("{0}", "{1}", ...) as
// the logger uses them, the text form of a value, and the short name of a
// class from its qualified name ("com.emberlith.core::Emberlith" -> "Emberlith").
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/utils/ClassInfo.h"

namespace emberlith::core::utils {

class StringUtil {
public:
    // For i = 0, 1, ... in order, replaces every "{i}" in msg by args[i]. A
    // placeholder without an argument stays; an argument that itself holds a
    // later placeholder has it replaced in turn.
    static std::string interpolateSting(std::string_view msg, const std::vector<std::string>& args);

    // The part after "::" of a qualified class name; none for a class of the
    // top-level package (a name without "::").
    static std::optional<std::string> getClassName(std::string_view qualifiedName);
    static std::optional<std::string> getClassName(ClassRef className);
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view> &&
             !std::is_convertible_v<
                 const T&, ClassRef>) static std::optional<std::string> getClassName(const T& object) {
        return getClassName(classOfObject(object));
    }

    // The text of a value as messages show it: strings as they are, true and
    // false, integers in decimal, reals in their shortest exact form ("0.5",
    // "240", "NaN", "Infinity").
    static std::string toText(std::string_view text) { return std::string(text); }
    static std::string toText(const char* text) { return text ? std::string(text) : std::string("null"); }
    static std::string toText(const std::string& text) { return text; }
    static std::string toText(bool value) { return value ? "true" : "false"; }
    static std::string toText(double value);
    template <class T>
    requires std::is_integral_v<T>
    static std::string toText(T value) { return std::to_string(value); }
    static std::string toText(float value) { return toText(static_cast<double>(value)); }
    static std::string toText(const std::any& value);
};

}  // namespace emberlith::core::utils
