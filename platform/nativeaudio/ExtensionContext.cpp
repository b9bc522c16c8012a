/*
 * Keeps a process-wide map from an extension id and context type to a factory, and converts
 * dynamically typed values to ints, bools and log text. create looks up the pair and wraps what
 * its factory returns; calls on that context then go straight to the extension. registerExtension
 * swaps entries in the same map, so it affects later create calls but not contexts that already
 * exist.
 */
#include "platform/nativeaudio/ExtensionContext.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "platform/nativeaudio/SdlAudioExtension.h"
#include "platform/runtime/NumberText.h"

namespace platform::nativeaudio {

namespace {
using Key = std::pair<std::string, std::string>;
std::map<Key, ExtensionContext::Factory>& registry() {
    static std::map<Key, ExtensionContext::Factory> r{
        {{ExtensionContext::AUDIO_EXTENSION_ID, ExtensionContext::AUDIO_CONTEXT_TYPE},
         [] { return std::make_shared<SdlAudioExtension>(); }}};
    return r;
}
}  // namespace

// Applies the same test as the argument check, so a value accepted as an int converts unchanged:
// 7.0 gives 7, while 7.5, a bool or a text gives 0.
std::int32_t asInt(const ExtValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v);
        d && std::trunc(*d) == *d && std::fabs(*d) <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(*d);
    return 0;
}

bool asBool(const ExtValue& v) {
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}

std::string describe(const ExtValue& v) {
    struct Visit {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return runtime::numberText(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(Visit{}, v);
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId,
                                                           const std::string& contextType) {
    auto it = registry().find({extensionId, contextType});
    if (it == registry().end() || !it->second) return nullptr;
    auto extension = it->second();
    return extension ? std::make_shared<ExtensionContext>(std::move(extension)) : nullptr;
}

ExtensionContext::Factory ExtensionContext::registerExtension(const std::string& extensionId,
                                                              const std::string& contextType,
                                                              Factory factory) {
    // For a new pair operator[] makes an empty slot, so previous is an empty factory. Passing that
    // back later removes the pair again, which makes undoing a registration uniform.
    auto& slot = registry()[{extensionId, contextType}];
    Factory previous = std::exchange(slot, std::move(factory));
    if (!slot) registry().erase({extensionId, contextType});
    return previous;
}

}  // namespace platform::nativeaudio
