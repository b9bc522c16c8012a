#pragma once
// The native extension call interface: a context for an (extension id,
// context type) pair, and dynamically typed calls on it by name. Values are
// ExtValue: none, bool, int32, double or string. What answers a pair is
// registered here; the native audio extension "com.corvath.AudioInterface"
// ("audioInterface") is registered from the start with SdlAudioExtension, on
// every platform kind, and tests register RecordingAudioExtension instead.
// An unknown call name or arguments of the wrong types give none and a log
// line (the extension's own check, see AudioExtensionCalls.h).
//   auto ctx = ExtensionContext::create("com.corvath.AudioInterface", "audioInterface");
//   ctx->call("init", {10});
//   int32_t id = asInt(ctx->call("loadSound", {path}));
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::nativeaudio {

using ExtValue = std::variant<std::monostate, bool, std::int32_t, double, std::string>;
using ExtArgs = std::vector<ExtValue>;

// The value as an int (an integral double counts), else 0; as a bool, else false.
std::int32_t asInt(const ExtValue& v);
bool asBool(const ExtValue& v);
// For logs and recordings: none, true, 7, 0.5, "text".
std::string describe(const ExtValue& v);

class Extension {
public:
    virtual ~Extension() = default;
    virtual ExtValue call(const std::string& name, const ExtArgs& args) = 0;
};

class ExtensionContext {
public:
    static constexpr const char* AUDIO_EXTENSION_ID = "com.corvath.AudioInterface";
    static constexpr const char* AUDIO_CONTEXT_TYPE = "audioInterface";

    using Factory = std::function<std::shared_ptr<Extension>()>;

    // A new context on a fresh extension from the pair's factory, or null
    // when nothing is registered for the pair.
    static std::shared_ptr<ExtensionContext> create(const std::string& extensionId,
                                                    const std::string& contextType);
    // Registers (or, with an empty factory, removes) what answers a pair and
    // returns what was registered before.
    static Factory registerExtension(const std::string& extensionId, const std::string& contextType,
                                     Factory factory);

    explicit ExtensionContext(std::shared_ptr<Extension> extension) : extension_(std::move(extension)) {}

    ExtValue call(const std::string& name, const ExtArgs& args = {}) { return extension_->call(name, args); }
    Extension& extension() const { return *extension_; }

private:
    std::shared_ptr<Extension> extension_;
};

}  // namespace platform::nativeaudio
