#pragma once
// Numbers in log and recording lines: the shortest text that reads back as
// the same double ("0.5", "1", "1e+20").
#include <string>

namespace platform::runtime {

std::string numberText(double value);

}  // namespace platform::runtime
