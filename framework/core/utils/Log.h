#pragma once
// Log: the framework's logger over the runtime's trace output. The text is
// interpolated with the arguments ("{0}", "{1}", ...; see StringUtil) and
// written as one line between double quotes after a fixed prefix:
//   Log::error("Loading texture IO error: {0}", path);
//   -> [Emberlith] ERROR: "Loading texture IO error: textures/a.png"
// Prefixes: "[Emberlith] ERROR: ", "[Emberlith]  WARN:  ", "[Emberlith]  INFO: ".
// The logger never fails and never throws.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utils/StringUtil.h"

namespace emberlith::core::utils {

class Log {
public:
    static constexpr std::string_view ERROR_PREFIX = "[Emberlith] ERROR: ";
    static constexpr std::string_view WARN_PREFIX = "[Emberlith]  WARN:  ";
    static constexpr std::string_view INFO_PREFIX = "[Emberlith]  INFO: ";

    template <class... Args>
    static void error(std::string_view text, const Args&... args) {
        write(ERROR_PREFIX, text, {StringUtil::toText(args)...});
    }
    template <class... Args>
    static void warn(std::string_view text, const Args&... args) {
        write(WARN_PREFIX, text, {StringUtil::toText(args)...});
    }
    template <class... Args>
    static void info(std::string_view text, const Args&... args) {
        write(INFO_PREFIX, text, {StringUtil::toText(args)...});
    }

private:
    static void write(std::string_view prefix, std::string_view text, const std::vector<std::string>& args);
};

}  // namespace emberlith::core::utils
