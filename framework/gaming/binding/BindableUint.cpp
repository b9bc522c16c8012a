/*
 * Reads the held number as an unsigned integer.
 */
#include "framework/gaming/binding/BindableUint.h"

#include <cmath>

namespace corvath::gaming::binding {

std::uint32_t BindableUint::value() const {
    const double n = getValue().number();  // NaN when no number
    // The negated range test also catches NaN; 2.5 fails against its truncation 2.
    if (!(n >= 0 && n <= 4294967295.0) || n != std::trunc(n)) return 0;
    return static_cast<std::uint32_t>(n);
}

}  // namespace corvath::gaming::binding
