#pragma once
// Typed reads of stored values, for models' load and wakeUp. A missing key (or
// null) gives the fallback quietly; a value of another type gives the fallback
// and logs one error naming the key, so a damaged or hand-edited store loads
// what is valid:
//   muteMusic = readStored(data, "muteMusic", false);
//   bestScore = readStored<std::uint32_t>(level, "bestScore", 0);
// Types: bool, std::string, double (any number), and integers (whole numbers
// in range, or a float with no fraction; others are wrong types).
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

#include "framework/gaming/model/IStoreable.h"

namespace corvath::gaming::model {

namespace detail {
void logWrongType(std::string_view key, const StoreData& value);

template <std::integral T>
bool readInteger(const StoreData& value, T& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (std::cmp_less(v, std::numeric_limits<T>::min()) ||
            std::cmp_greater(v, std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (!std::isfinite(v) || v != std::trunc(v) ||
            v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    return false;
}
}  // namespace detail

template <class T>
T readStored(const StoreData& data, std::string_view key, T fallback) {
    if (!data.is_object()) return fallback;
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return fallback;
    const StoreData& value = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::integral<T>) {
        T out{};
        if (detail::readInteger(value, out)) return out;
    } else if constexpr (std::floating_point<T>) {
        if (value.is_number()) return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "readStored reads bool, integers, reals and std::string");
    }
    detail::logWrongType(key, value);
    return fallback;
}

}  // namespace corvath::gaming::model
