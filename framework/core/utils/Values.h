#pragma once
// The untyped argument lists of the framework: completion values of futures,
// constructor arguments, recorded property values and method arguments of
// class factories. Each element holds any copyable value.
#include <any>
#include <vector>

namespace emberlith::core::utils {

using Values = std::vector<std::any>;

}  // namespace emberlith::core::utils
