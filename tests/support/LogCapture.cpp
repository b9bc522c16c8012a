/*
 * Swaps in a trace sink that stores each line, and hands the previous sink back on destruction, so
 * nested captures must end in reverse order of creation.
 */
#include "support/LogCapture.h"

#include <cstdio>

namespace support {

LogCapture::LogCapture(bool echo) {
    previous_ = platform::runtime::setTraceSink([this, echo](std::string_view line) {
        lines_.emplace_back(line);
        // A string_view need not end in a null byte, so the length is passed as the precision.
        if (echo) std::printf("[log] %.*s\n", static_cast<int>(line.size()), line.data());
    });
}

LogCapture::~LogCapture() {
    platform::runtime::setTraceSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

size_t LogCapture::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::text() const {
    std::string out;
    for (const auto& l : lines_) {
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

}  // namespace support
