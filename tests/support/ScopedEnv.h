#pragma once
// Sets (or, with nullptr, unsets) an environment variable for a scope and
// restores the previous value afterwards.
//   support::ScopedEnv kind("PLATFORM_SYSTEM", "android");
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace support {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Sets the process's time zone (TZ) for a scope, telling the C library's
// local-time functions at both ends.
//   support::ScopedTimeZone zone("EET-2");
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : env_("TZ", zone) { tzset(); }

private:
    struct Retell {
        ~Retell() { tzset(); }  // after env_ has put the old zone back
    } retell_;
    ScopedEnv env_;
};

}  // namespace support
