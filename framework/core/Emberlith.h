#pragma once
// Emberlith: the root of the asset and asynchrony framework. The application
// shell makes one, with its main display object, in its constructor, sets the
// design canvas with setLayoutContext in the same turn, and calls start() once.
//
//   _root = std::make_unique<Emberlith>(*this);
//   _root->setLayoutContext(768, 1024);
//   _root->start()->then([] { ... audio bundles may be made from here on ... });
//
// It knows the platform kind ("ios", "android", "desktop" or "web", from the
// runtime's version text and player type), the screen DPI (the "DP" field of
// the runtime's capability text; 160 when it is missing, not a number or not
// positive), the stage size and the two scales derived from the design size:
// with r = max(stageWidth / designWidth, stageHeight / designHeight), vector art
// is drawn at the texture scale min(1, r) and textures made from it carry the
// content scale 1 / max(1, r). The sizes and scales are NaN until start()
// completes, then follow every stage resize (a resize to an empty stage is
// ignored). start() completes no earlier than 1000 ms after process start (on
// the next frame when that time has passed), after creating the AudioMixer.
// Misuse throws std::logic_error: a second start(), or sizes needed before
// setLayoutContext ("Design size is not set.").
//
// current() is the last root made (non-owning; null once it is destroyed).
// The root does not own its main display object (which owns the shell); it
// needs the runtime (platform::runtime::Runtime), whose stage it measures.
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/async/Future.h"
#include "framework/core/layouts/LayoutContext.h"
#include "platform/events/ScopedListener.h"

namespace platform::vector::classic {
class DisplayObject;
}

namespace emberlith::core {

namespace audio {
class AudioMixer;
}
namespace async {
class Completer;
}

// Marks the framework-internal members (URI "com.emberlith.internal"): public
// in C++, meant for the framework's own classes only.
namespace emberlith_internal {
inline constexpr std::string_view URI = "com.emberlith.internal";
}

class Emberlith {
public:
    static constexpr std::string_view VERSION = "1.1";
    static constexpr double DEFAULT_DPI = 160;

    explicit Emberlith(platform::vector::classic::DisplayObject& main);
    ~Emberlith();
    Emberlith(const Emberlith&) = delete;
    Emberlith& operator=(const Emberlith&) = delete;

    static std::string_view version() { return VERSION; }
    static Emberlith* current();

    platform::vector::classic::DisplayObject& main() const { return *_main; }
    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    double contentScale() const { return _contentScale; }
    const std::shared_ptr<layouts::LayoutContext>& layoutContext() const { return _layoutContext; }
    const std::string& systemType() const { return _systemType; }
    double dpi() const { return _dpi; }
    // Null until start() completes.
    const std::shared_ptr<audio::AudioMixer>& audioMixer() const { return _audioMixer; }

    std::shared_ptr<async::Future> start();
    // Note the order: vertical alignment before horizontal.
    void setLayoutContext(double designWidth, double designHeight, std::string vAlign = "center",
                          std::string hAlign = "center");

    // emberlith_internal: the scale at which vector art is drawn and atlas
    // layouts are multiplied, min(1, r); NaN until start() completes.
    double _textureScale = NAN;

private:
    void updateSizes();

    platform::vector::classic::DisplayObject* _main;  // non-owning
    double _stageWidth = NAN;
    double _stageHeight = NAN;
    double _contentScale = NAN;
    std::shared_ptr<layouts::LayoutContext> _layoutContext;
    std::shared_ptr<audio::AudioMixer> _audioMixer;
    std::shared_ptr<async::Completer> _completer;
    std::string _systemType;
    double _dpi = NAN;

    Emberlith* previous_;
    bool started_ = false;
    bool sized_ = false;  // updated by start() at least once
    platform::events::ScopedListener resize_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace emberlith::core
