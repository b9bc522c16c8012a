#pragma once
// Captures every line written through platform::runtime::trace while alive, so
// a test can assert that the expected error was logged instead of muting it.
//   LogCapture log;
//   loader.load("missing.png");
//   EXPECT_TRUE(log.contains("Loading texture IO error"));
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Trace.h"

namespace support {

class LogCapture {
public:
    // echo: also write the lines to stdout (useful while debugging a test).
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    // All lines joined by "\n", for failure messages.
    std::string text() const;

private:
    std::vector<std::string> lines_;
    platform::runtime::TraceSink previous_;
};

}  // namespace support
