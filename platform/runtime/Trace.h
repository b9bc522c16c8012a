#pragma once
// The runtime's trace output: one line at a time, to stdout unless a sink is
// installed. Tests install a sink (see tests/support/LogCapture.h) to assert on
// what was logged. Single-threaded like the rest of the platform.
#include <functional>
#include <string_view>

namespace platform::runtime {

using TraceSink = std::function<void(std::string_view line)>;

// Writes one line (a newline is appended) to the current sink or to stdout.
void trace(std::string_view line);

// Replaces the sink; an empty sink restores stdout. Returns the previous sink.
TraceSink setTraceSink(TraceSink sink);

}  // namespace platform::runtime
