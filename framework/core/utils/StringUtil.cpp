/*
 * Converts values to text, fills numbered placeholders and extracts class names. The logger uses
 * the first two in sequence: toText turns each argument into a string, then interpolateSting puts
 * it into the message.
 */
#include "framework/core/utils/StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace emberlith::core::utils {

std::string StringUtil::interpolateSting(std::string_view msg, const std::vector<std::string>& args) {
    std::string result(msg);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string placeholder(1, '{');
        placeholder += std::to_string(i);
        placeholder += '}';
        size_t at = 0;
        // Repeated placeholders are all filled, and those without an argument stay as written.
        while ((at = result.find(placeholder, at)) != std::string::npos) {
            result.replace(at, placeholder.size(), args[i]);
            // Stepping over the inserted text keeps this loop from matching it again; an argument
            // "{0}" at index 0 would otherwise be replaced for ever.
            at += args[i].size();
        }
    }
    return result;
}

std::optional<std::string> StringUtil::getClassName(std::string_view qualifiedName) {
    const size_t at = qualifiedName.find("::");
    // A name without "::" yields no value rather than the whole name; "a.b::Cloud" yields "Cloud".
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(qualifiedName.substr(at + 2));
}

std::optional<std::string> StringUtil::getClassName(ClassRef className) {
    if (!className) return std::nullopt;
    return getClassName(className->qualifiedName());
}

std::string StringUtil::toText(double value) {
    // NaN and the infinities are handled first because to_chars would spell them "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // This overload writes the shortest text that reads back as the same double, so 2.0 becomes
    // "2"; 64 characters are ample for it.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

std::string StringUtil::toText(const std::any& value) {
    if (!value.has_value()) return "null";
    // any_cast matches the exact stored type without converting, so each type needs its own test;
    // a short, for instance, ends up as "[object]".
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<const char*>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<double>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<float>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<int>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<unsigned>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return toText(*v);
    if (const auto* v = std::any_cast<uint64_t>(&value)) return toText(*v);
    return "[object]";
}

}  // namespace emberlith::core::utils
