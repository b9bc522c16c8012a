/*
 * Tries 1 to 17 significant digits until the text parses back equal: 0.12 fails as "0.1" and stops
 * at "0.12".
 */
#include "platform/runtime/NumberText.h"

#include <cstdio>

namespace platform::runtime {

std::string numberText(double value) {
    char buf[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        double back = 0;
        if (std::sscanf(buf, "%lf", &back) == 1 && back == value) break;
    }
    return buf;
}

}  // namespace platform::runtime
