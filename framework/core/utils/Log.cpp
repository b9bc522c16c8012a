/*
 * All three log levels end here with their arguments already converted to text, leaving only
 * substitution and quoting before the trace.
 */
#include "framework/core/utils/Log.h"

#include "platform/runtime/Trace.h"

namespace emberlith::core::utils {

void Log::write(std::string_view prefix, std::string_view text, const std::vector<std::string>& args) {
    std::string line(prefix);
    line += '"';
    line += StringUtil::interpolateSting(text, args);
    line += '"';
    platform::runtime::trace(line);
}

}  // namespace emberlith::core::utils
