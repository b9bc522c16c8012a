/*
 * Sends each line to the installed sink or, without one, to stdout, flushed at once so that it is
 * not left in the buffer if the process dies.
 */
#include "platform/runtime/Trace.h"

#include <cstdio>
#include <string>
#include <utility>

namespace platform::runtime {

namespace {
TraceSink& currentSink() {
    static TraceSink sink;
    return sink;
}
}  // namespace

void trace(std::string_view line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

TraceSink setTraceSink(TraceSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace platform::runtime
