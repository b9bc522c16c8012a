/*
 * Checks a named call against a fixed table of argument types. check finds the name, compares the
 * argument count and then tests each value with fits; an unknown name or a misfit is traced and
 * gives false. SdlAudioExtension runs it before it reads its arguments, which lets it index and
 * unpack them without further tests.
 */
#include "platform/nativeaudio/AudioExtensionCalls.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/runtime/Trace.h"

namespace platform::nativeaudio {

namespace {
enum class Arg { Int, Number, Bool, Text };

// A function-local static is built on first use, so the table is ready whatever the order in which
// other files' statics start.
const std::map<std::string, std::vector<Arg>>& signatures() {
    static const std::map<std::string, std::vector<Arg>> s{
        {"init", {Arg::Int}},
        {"loadSound", {Arg::Text}},
        {"unloadSound", {Arg::Int}},
        {"playSound", {Arg::Int, Arg::Number, Arg::Int, Arg::Int, Arg::Number}},
        {"stopSound", {Arg::Int}},
        {"pauseSound", {Arg::Int}},
        {"setSoundVolume", {Arg::Int, Arg::Number}},
        {"loadMusic", {Arg::Int, Arg::Text}},
        {"unloadMusic", {Arg::Int}},
        {"playMusic", {Arg::Int, Arg::Number, Arg::Bool}},
        {"stopMusic", {Arg::Int}},
        {"setMusicVolume", {Arg::Int, Arg::Number}},
        {"isMusicPlaying", {Arg::Int}},
    };
    return s;
}

// An integral double counts as Int: 3.0 fits, 3.5 does not. NaN fails because it never equals
// itself, infinity because of the bound, which also keeps asInt's later cast to 32 bits defined.
bool fits(Arg type, const ExtValue& v) {
    switch (type) {
        case Arg::Int:
            if (std::holds_alternative<std::int32_t>(v)) return true;
            if (auto* d = std::get_if<double>(&v))
                return std::trunc(*d) == *d && std::fabs(*d) <= 2147483647.0;
            return false;
        case Arg::Number:
            return std::holds_alternative<std::int32_t>(v) ||
                   (std::holds_alternative<double>(v) && std::isfinite(std::get<double>(v)));
        case Arg::Bool:
            return std::holds_alternative<bool>(v);
        case Arg::Text:
            return std::holds_alternative<std::string>(v);
    }
    return false;
}
}  // namespace

bool AudioExtensionCalls::check(const std::string& name, const ExtArgs& args) {
    auto it = signatures().find(name);
    if (it == signatures().end()) {
        runtime::trace("[nativeaudio] unknown call \"" + name + "\"");
        return false;
    }
    const auto& types = it->second;
    bool ok = args.size() == types.size();
    // A wrong count leaves ok false, so the loop never indexes past the end of types.
    for (size_t i = 0; ok && i < args.size(); ++i) ok = fits(types[i], args[i]);
    if (!ok) {
        std::string got;
        for (const auto& a : args) got += (got.empty() ? "" : ", ") + describe(a);
        runtime::trace("[nativeaudio] wrong arguments for \"" + name + "\": (" + got + ")");
    }
    return ok;
}

}  // namespace platform::nativeaudio
